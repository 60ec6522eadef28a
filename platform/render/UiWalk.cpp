#include "platform/render/UiWalk.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Canvas.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/KeptRoots.h"
#include "platform/render/RectTransform.h"

namespace {
using CanvasRoot = UiCanvasRoot;

bool Visible(const GameObject* o) { return o->activeInHierarchy() && !o->IsDestroyed(); }

void FindCanvases(GameObject* o, float alphaAbove, std::vector<CanvasRoot>& out) {
    if (!Visible(o)) return;
    // One look at the components finds the canvas and says whether anything fades;
    // most objects have neither, and their fade is 1.
    bool fades = false;
    for (const auto& c : o->components()) {
        if (ComponentAs<Canvas>(*c)) {
            out.push_back({static_cast<Canvas*>(c.get()), alphaAbove});
            return;
        }
        fades = fades || ComponentAs<Animator>(*c);
    }
    float alpha = fades ? alphaAbove * Animator::AlphaOf(*o) : alphaAbove;
    for (Transform* child : o->transform().children()) FindCanvases(child->gameObject(), alpha, out);
}

void VisitTree(GameObject* o, const Rect& parentRect, float scale, float alpha, const Rect& screen,
               const std::function<void(const UiNode&)>& visit) {
    if (!Visible(o)) return;
    alpha *= Animator::AlphaOf(*o);
    Rect rect = parentRect;
    // A canvas inside a canvas draws with the outer one but lays out like a root.
    if (const Canvas* c = FindComponent<Canvas>(*o)) {
        rect = screen;
        scale = c->ScaleFactor();
    } else if (const RectTransform* rt = FindComponent<RectTransform>(*o)) {
        rect = rt->Place(parentRect, scale);
    }
    visit({o, rect, scale, alpha});
    for (Transform* child : o->transform().children())
        VisitTree(child->gameObject(), rect, scale, alpha, screen, visit);
}
}  // namespace

// Presses ask for the UI walk a few times a frame (buttons, then whatever looks
// through the UI at the world); the roots are kept between those asks, by the
// Engine, whose Worlds the kept roots tell apart.
void WalkUi(const std::function<void(const UiNode&)>& visit) {
    WalkUi(Engine::Current().State<KeptRoots>().Of(World::Current()), visit);
}

void WalkUi(const std::vector<GameObject*>& sceneRoots, const std::function<void(const UiNode&)>& visit) {
    std::vector<CanvasRoot> roots;
    for (GameObject* root : sceneRoots) FindCanvases(root, 1, roots);
    WalkUiFrom(roots, visit);
}

void WalkUiFrom(std::vector<UiCanvasRoot>& roots, const std::function<void(const UiNode&)>& visit) {
    const World& w = World::Current();
    std::stable_sort(roots.begin(), roots.end(), [](const CanvasRoot& a, const CanvasRoot& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    Rect screen{0, 0, static_cast<float>(w.ScreenWidth()), static_cast<float>(w.ScreenHeight())};
    for (const CanvasRoot& r : roots) {
        if (!r.canvas->enabled) continue;
        VisitTree(r.canvas->gameObject(), screen, r.canvas->ScaleFactor(), r.alphaAbove, screen, visit);
    }
}
