#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"
#include "platform/render/UiWalk.h"
#include "platform/render/WorldPlacement.h"

namespace {
const std::string kNoString;

// What a component adds to the draw list: one typed answer per component.
// Animators fade what they hold; a Canvas starts a UI overlay.
enum class DrawRole : uint8_t { None, Renderer, TextMesh, Image, Text, Animator, Canvas };

DrawRole ComputeRole(const Component& c) {
    if (IsA<Renderer>(c)) return DrawRole::Renderer;
    if (IsA<Animator>(c)) return DrawRole::Animator;
    if (IsA<Canvas>(c)) return DrawRole::Canvas;
    if (IsA<TextMesh>(c)) return DrawRole::TextMesh;
    if (IsA<Image>(c)) return DrawRole::Image;
    if (IsA<Text>(c)) return DrawRole::Text;
    return DrawRole::None;
}

DrawRole RoleOf(const Component& c) { return PerTypeAnswer<DrawRole, DrawRole, &ComputeRole>(c); }

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

void Keep(std::string& held, const std::string& now) {
    if (held != now) held = now;
}

// Writes a found item into a list slot; strings only when they changed.
template <class Numbers>
void Fill(DrawItem& slot, const Numbers& numbers, const std::string& texture, const std::string& text,
          const std::string& objectName) {
    slot.kind = numbers.kind;
    slot.ui = numbers.ui;
    slot.x = numbers.x;
    slot.y = numbers.y;
    slot.width = numbers.width;
    slot.height = numbers.height;
    slot.rotation = numbers.rotation;
    slot.color = numbers.color;
    slot.textureOffset = numbers.textureOffset;
    slot.align = numbers.align;
    Keep(slot.texture, texture);
    Keep(slot.text, text);
    Keep(slot.objectName, objectName);
}

Color ButtonTint(const GameObject& o) {
    const Button* b = FindComponent<Button>(o);
    if (!b || !b->enabled) return Color::White();
    if (!b->interactable) return b->disabledTint;
    return b->IsPressed() ? b->pressedTint : Color::White();
}

template <class Numbers>
Numbers UiNumbers(const UiNode& n, DrawKind kind) {
    Numbers item;
    item.kind = kind;
    item.ui = true;
    Vector2 centre = n.rect.Center();
    item.x = centre.x;
    item.y = centre.y;
    item.width = n.rect.width;
    item.height = n.rect.height;
    return item;
}
}  // namespace

void DrawListBuilder::CollectWorld(GameObject* o, const WorldPlacement& at, float alpha, bool underCanvas) {
    if (!o->activeInHierarchy() || o->IsDestroyed()) return;
    // One look at the components says what this object adds, before anything is made.
    bool fades = false, draws = false;
    Canvas* canvas = nullptr;
    for (const auto& c : o->components()) {
        DrawRole role = RoleOf(*c);
        if (role == DrawRole::Animator) fades = true;
        else if (role == DrawRole::Renderer || role == DrawRole::TextMesh) draws = draws || c->enabled;
        else if (role == DrawRole::Canvas && !canvas) canvas = static_cast<Canvas*>(c.get());
    }
    if (canvas && !underCanvas) canvases_.push_back({canvas, alpha});
    if (fades) alpha *= Animator::AlphaOf(*o);
    if (draws) AddWorldItems(*o, at, alpha);
    for (Transform* child : o->transform().children()) {
        GameObject* c = child->gameObject();
        if (c->activeInHierarchy() && !c->IsDestroyed())
            CollectWorld(c, PlacedUnder(at, *child), alpha, underCanvas || canvas);
    }
}

void DrawListBuilder::AddWorldItems(const GameObject& o, const WorldPlacement& at, float alpha) {
    Vector3 screen = camera_->WorldToScreenPoint(at.position);
    for (const auto& c : o.components()) {
        if (!c->enabled) continue;
        DrawRole role = RoleOf(*c);
        if (role != DrawRole::Renderer && role != DrawRole::TextMesh) continue;
        Source s{{}, &kNoString, &kNoString, &o.name()};
        Numbers& item = s.numbers;
        item.x = screen.x;
        item.y = screen.y;
        item.rotation = at.rotation;
        int sortingOrder;
        if (role == DrawRole::Renderer) {
            const auto& r = static_cast<const Renderer&>(*c);
            item.kind = DrawKind::Quad;
            item.width = std::fabs(at.scale.x) * ppu_;
            item.height = std::fabs(at.scale.y) * ppu_;
            item.color = Faded(r.material.color, alpha);
            item.textureOffset = r.material.mainTextureOffset;
            s.texture = &r.material.mainTexture;
            sortingOrder = r.sortingOrder;
        } else {
            const auto& m = static_cast<const TextMesh&>(*c);
            item.kind = DrawKind::Text;
            item.height = m.characterSize * std::fabs(at.scale.y) * ppu_;
            item.color = Faded(m.color, alpha);
            item.align = m.alignment;
            s.text = &m.text;
            sortingOrder = m.sortingOrder;
        }
        world_.push_back(s);
        depths_.push_back({at.position.z, sortingOrder});
    }
}

void DrawListBuilder::SortWorld() {
    // The order depends only on the depths, so an unchanged sequence keeps it.
    if (depths_ == sortedDepths_) return;
    sortedDepths_ = depths_;
    order_.resize(world_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Entries are in hierarchy order; a stable sort keeps it among equal depth and sortingOrder.
    std::stable_sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const Depth& x = depths_[a];
        const Depth& y = depths_[b];
        if (x.z != y.z) return x.z > y.z;
        return x.sortingOrder < y.sortingOrder;
    });
}

void DrawListBuilder::AddUiNode(const UiNode& n) {
    for (const auto& c : n.object->components()) {
        if (!c->enabled) continue;
        DrawRole role = RoleOf(*c);
        if (role == DrawRole::Image) {
            const auto& image = static_cast<const Image&>(*c);
            Source s{UiNumbers<Numbers>(n, DrawKind::Quad), &image.sprite.texture, &kNoString, &n.object->name()};
            s.numbers.color = Faded(Tinted(image.color, ButtonTint(*n.object)), n.alpha);
            ui_.push_back(s);
        } else if (role == DrawRole::Text) {
            const auto& text = static_cast<const Text&>(*c);
            Source s{UiNumbers<Numbers>(n, DrawKind::Text), &kNoString, &text.text, &n.object->name()};
            s.numbers.height = text.fontSize * n.scale;
            s.numbers.color = Faded(text.color, n.alpha);
            s.numbers.align = text.alignment;
            ui_.push_back(s);
        }
    }
}

void DrawListBuilder::Update(World& world, DrawList& list) {
    world_.clear();
    depths_.clear();
    ui_.clear();
    canvases_.clear();
    roots_ = world.Roots();
    camera_ = Camera::main();
    list.clearColor = camera_ ? camera_->backgroundColor : DrawList{}.clearColor;
    if (camera_) {
        ppu_ = camera_->PixelsPerUnit();
        for (GameObject* root : roots_) CollectWorld(root, RootPlacement(root->transform()), 1, false);
    }
    SortWorld();
    // The world walk found the canvases on its way; without a camera the UI finds its own.
    auto addUi = [this](const UiNode& n) { AddUiNode(n); };
    if (camera_) WalkUiFrom(canvases_, addUi);
    else WalkUi(roots_, addUi);

    list.items.resize(world_.size() + ui_.size());
    size_t slot = 0;
    for (uint32_t i : order_) {
        const Source& s = world_[i];
        Fill(list.items[slot++], s.numbers, *s.texture, *s.text, *s.objectName);
    }
    for (const Source& s : ui_) Fill(list.items[slot++], s.numbers, *s.texture, *s.text, *s.objectName);
}

void BuildDrawList(World& world, DrawList& list) {
    list.items.clear();
    DrawListBuilder().Update(world, list);
}
