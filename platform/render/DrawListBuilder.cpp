#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldPlacement.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/ComponentCast.h"
#include "platform/core/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"
#include "platform/render/UiWalk.h"

namespace {
struct WorldEntry {
    float z;
    int sortingOrder;
    DrawItem item;
};

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

// Position, size and turn of a world item, from one walk up the object's parents.
DrawItem Placed(const Camera& cam, const GameObject& o, DrawKind kind, WorldPlacement& at) {
    at = PlacementOf(o.transform());
    Vector3 screen = cam.WorldToScreenPoint(at.position);
    DrawItem item;
    item.kind = kind;
    item.x = screen.x;
    item.y = screen.y;
    item.rotation = at.rotation;
    item.objectName = o.name();
    return item;
}

void AddRenderer(const Camera& cam, float ppu, const Renderer& r, float alpha, std::vector<WorldEntry>& out) {
    WorldPlacement at;
    DrawItem item = Placed(cam, *r.gameObject(), DrawKind::Quad, at);
    item.width = std::fabs(at.scale.x) * ppu;
    item.height = std::fabs(at.scale.y) * ppu;
    item.color = Faded(r.material.color, alpha);
    item.texture = r.material.mainTexture;
    item.textureOffset = r.material.mainTextureOffset;
    out.push_back({at.position.z, r.sortingOrder, std::move(item)});
}

void AddTextMesh(const Camera& cam, float ppu, const TextMesh& m, float alpha, std::vector<WorldEntry>& out) {
    WorldPlacement at;
    DrawItem item = Placed(cam, *m.gameObject(), DrawKind::Text, at);
    item.height = m.characterSize * std::fabs(at.scale.y) * ppu;
    item.color = Faded(m.color, alpha);
    item.text = m.text;
    item.align = m.alignment;
    out.push_back({at.position.z, m.sortingOrder, std::move(item)});
}

void CollectWorld(const Camera& cam, float ppu, GameObject* o, float alpha, std::vector<WorldEntry>& out) {
    if (!o->activeInHierarchy() || o->IsDestroyed()) return;
    alpha *= Animator::AlphaOf(*o);
    for (const auto& c : o->components()) {
        if (!c->enabled) continue;
        if (auto* r = ComponentAs<Renderer>(*c)) AddRenderer(cam, ppu, *r, alpha, out);
        else if (auto* m = ComponentAs<TextMesh>(*c)) AddTextMesh(cam, ppu, *m, alpha, out);
    }
    for (Transform* child : o->transform().children()) CollectWorld(cam, ppu, child->gameObject(), alpha, out);
}

void AddWorldItems(World& world, DrawList& list) {
    Camera* cam = Camera::main();
    list.clearColor = cam ? cam->backgroundColor : DrawList{}.clearColor;
    if (!cam) return;
    std::vector<WorldEntry> entries;
    float ppu = cam->PixelsPerUnit();
    for (GameObject* root : world.Roots()) CollectWorld(*cam, ppu, root, 1, entries);
    // Sort positions, not the items themselves (they carry strings). Entries are in
    // hierarchy order; a stable sort keeps it among equal depth and sortingOrder.
    std::vector<size_t> order(entries.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&entries](size_t a, size_t b) {
        const WorldEntry& x = entries[a];
        const WorldEntry& y = entries[b];
        if (x.z != y.z) return x.z > y.z;
        return x.sortingOrder < y.sortingOrder;
    });
    list.items.reserve(list.items.size() + entries.size());
    for (size_t i : order) list.items.push_back(std::move(entries[i].item));
}

Color ButtonTint(const GameObject& o) {
    const Button* b = FindComponent<Button>(o);
    if (!b || !b->enabled) return Color::White();
    if (!b->interactable) return b->disabledTint;
    return b->IsPressed() ? b->pressedTint : Color::White();
}

DrawItem UiItem(const UiNode& n, DrawKind kind) {
    DrawItem item;
    item.kind = kind;
    item.ui = true;
    Vector2 centre = n.rect.Center();
    item.x = centre.x;
    item.y = centre.y;
    item.width = n.rect.width;
    item.height = n.rect.height;
    item.objectName = n.object->name();
    return item;
}

void AddUiNode(const UiNode& n, DrawList& list) {
    for (const auto& c : n.object->components()) {
        if (!c->enabled) continue;
        if (auto* image = ComponentAs<Image>(*c)) {
            DrawItem item = UiItem(n, DrawKind::Quad);
            item.color = Faded(Tinted(image->color, ButtonTint(*n.object)), n.alpha);
            item.texture = image->sprite.texture;
            list.items.push_back(std::move(item));
        } else if (auto* text = ComponentAs<Text>(*c)) {
            DrawItem item = UiItem(n, DrawKind::Text);
            item.height = text->fontSize * n.scale;
            item.color = Faded(text->color, n.alpha);
            item.text = text->text;
            item.align = text->alignment;
            list.items.push_back(std::move(item));
        }
    }
}
}  // namespace

void BuildDrawList(World& world, DrawList& list) {
    AddWorldItems(world, list);
    WalkUi([&list](const UiNode& n) { AddUiNode(n, list); });
}
