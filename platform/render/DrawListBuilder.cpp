#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The walk waits on memory more than it computes: objects and their components
// lie scattered over the heap, and each is first read through a pointer held by
// another. Asking for them a step early lets those loads overlap.
inline void Prefetch(const void* at) { __builtin_prefetch(at); }

// The next object's transform and drawing components (what the walk reads first).
void PrefetchNode(const DrawableTree& tree, const DrawableTree::Node& n) {
    const Transform& t = n.object->transform();
    Prefetch(&t);
    Prefetch(reinterpret_cast<const char*>(&t) + 64);
    const DrawableTree::Part* parts = tree.PartsOf(n);
    for (uint32_t k = 0; k < n.partCount; ++k) Prefetch(parts[k].component);
}

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }

Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

template <class Word>
Word Load(const char* at) {
    Word w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// Two words, the first and the last of the string, overlapping where it is short.
template <class Word>
bool SameEnds(const char* a, const char* b, size_t n) {
    return Load<Word>(a) == Load<Word>(b) && Load<Word>(a + n - sizeof(Word)) == Load<Word>(b + n - sizeof(Word));
}

// Most strings are the same as last frame and short (object names, texture
// names): the length and two word loads decide those without a call.
inline bool SameChars(const std::string& a, const std::string& b) {
    size_t n = a.size();
    if (n != b.size()) return false;
    const char *p = a.data(), *q = b.data();
    if (n >= 8 && n <= 16) return SameEnds<uint64_t>(p, q, n);
    if (n >= 4 && n < 8) return SameEnds<uint32_t>(p, q, n);
    return n == 0 || std::memcmp(p, q, n) == 0;
}

// Out of line: the copy is rare, and keeping it apart keeps the compare small enough to inline.
[[gnu::noinline]] void Copy(std::string& held, const std::string& now) { held = now; }

inline void Keep(std::string& held, const std::string& now) {
    if (!SameChars(held, now)) Copy(held, now);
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

// The same sums as Camera::WorldToScreenPoint, so items land on the same pixels.
DrawListBuilder::ScreenMap::ScreenMap(const Camera& camera)
    : eye(camera.transform().position()),
      ppu(camera.PixelsPerUnit()),
      halfWidth(World::Current().ScreenWidth() / 2.0f),
      halfHeight(World::Current().ScreenHeight() / 2.0f) {}

void DrawListBuilder::CollectWorld(uint32_t index, const WorldPlacement& at, float alpha, bool underCanvas) {
    // One look at the drawing components: items are added as they are met, and
    // an Animator found on the way fades them all once the look is over.
    const std::vector<DrawableTree::Node>& nodes = tree_.Nodes();
    const DrawableTree::Node& node = nodes[index];
    if (index + 1 < nodes.size()) PrefetchNode(tree_, nodes[index + 1]);
    size_t firstItem = world_.size();
    bool fades = false, placed = false;
    Canvas* canvas = nullptr;
    Vector3 screen;
    const DrawableTree::Part* parts = tree_.PartsOf(node);
    for (uint32_t k = 0; k < node.partCount; ++k) {
        Component* c = parts[k].component;
        switch (parts[k].role) {
            case DrawableTree::Role::Animator: fades = true; break;
            case DrawableTree::Role::Renderer:
            case DrawableTree::Role::TextMesh:
                if (!c->enabled) break;
                if (!placed) screen = screen_.ToScreen(at.position);
                placed = true;
                if (parts[k].role == DrawableTree::Role::Renderer)
                    AddQuad(static_cast<const Renderer&>(*c), at, screen);
                else AddLabel(static_cast<const TextMesh&>(*c), at, screen);
                break;
            case DrawableTree::Role::Canvas:
                if (!canvas) canvas = static_cast<Canvas*>(c);
                break;
        }
    }
    if (canvas && !underCanvas) canvases_.push_back({canvas, alpha});
    if (fades) alpha *= Animator::AlphaOf(*node.object);
    for (size_t i = firstItem; i < world_.size(); ++i) world_[i].numbers.color.a *= alpha;
    for (uint32_t child = index + 1; child < node.end; child = nodes[child].end) {
        GameObject* c = nodes[child].object;
        if (c->activeInHierarchy() && !c->IsDestroyed())
            CollectWorld(child, PlacedUnder(at, c->transform()), alpha, underCanvas || canvas);
    }
}

// The colour is set unfaded: CollectWorld fades it once it knows the object's whole fade.
DrawListBuilder::Source& DrawListBuilder::NewWorldItem(const GameObject& o, const WorldPlacement& at, Vector3 screen,
                                                       int sortingOrder) {
    Source& s = world_.emplace_back();
    s.texture = &kNoString;
    s.text = &kNoString;
    s.objectName = &o.name();
    s.numbers.x = screen.x;
    s.numbers.y = screen.y;
    s.numbers.rotation = at.rotation;
    depths_.push_back({at.position.z, sortingOrder});
    return s;
}

void DrawListBuilder::AddQuad(const Renderer& r, const WorldPlacement& at, Vector3 screen) {
    Source& s = NewWorldItem(*r.gameObject(), at, screen, r.sortingOrder);
    Numbers& item = s.numbers;
    item.kind = DrawKind::Quad;
    item.width = std::fabs(at.scale.x) * screen_.ppu;
    item.height = std::fabs(at.scale.y) * screen_.ppu;
    item.color = r.material.color;
    item.textureOffset = r.material.mainTextureOffset;
    s.texture = &r.material.mainTexture;
}

void DrawListBuilder::AddLabel(const TextMesh& m, const WorldPlacement& at, Vector3 screen) {
    Source& s = NewWorldItem(*m.gameObject(), at, screen, m.sortingOrder);
    Numbers& item = s.numbers;
    item.kind = DrawKind::Text;
    item.height = m.characterSize * std::fabs(at.scale.y) * screen_.ppu;
    item.color = m.color;
    item.align = m.alignment;
    s.text = &m.text;
}

void DrawListBuilder::SortWorld() {
    // The order depends only on the depths, so an unchanged sequence keeps it.
    static_assert(sizeof(Depth) == sizeof(float) + sizeof(int), "depths are compared byte for byte");
    // Depth is two 4-byte numbers without padding: equal bytes are equal depths.
    if (depths_.size() == sortedDepths_.size() &&
        (depths_.empty() || std::memcmp(depths_.data(), sortedDepths_.data(), depths_.size() * sizeof(Depth)) == 0))
        return;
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
    const std::vector<GameObject*>& roots = roots_.Of(world);
    camera_ = Camera::main();
    list.clearColor = camera_ ? camera_->backgroundColor : DrawList{}.clearColor;
    if (camera_) {
        screen_ = ScreenMap(*camera_);
        tree_.Refresh(world, roots);
        const std::vector<DrawableTree::Node>& nodes = tree_.Nodes();
        for (uint32_t i = 0; i < nodes.size(); i = nodes[i].end) {
            GameObject* root = nodes[i].object;
            if (root->activeInHierarchy() && !root->IsDestroyed())
                CollectWorld(i, RootPlacement(root->transform()), 1, false);
        }
    }
    SortWorld();
    // The world walk found the canvases on its way; without a camera the UI finds its own.
    auto addUi = [this](const UiNode& n) { AddUiNode(n); };
    if (camera_) WalkUiFrom(canvases_, addUi);
    else WalkUi(roots, addUi);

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
