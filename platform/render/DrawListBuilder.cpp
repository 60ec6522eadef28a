#include "platform/render/DrawListBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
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

// The next object's transform and first drawing components (what the walk reads first).
void PrefetchNode(const DrawableTree& tree, const DrawableTree::Node& n) {
    const Transform& t = n.object->transform();
    Prefetch(&t);
    Prefetch(reinterpret_cast<const char*>(&t) + 64);
    const DrawableTree::Part* parts = tree.PartsOf(n);
    for (uint32_t k = 0; k < n.partCount && k < 2; ++k) Prefetch(parts[k].component);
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

Color TintOf(const Button* b) {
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

void DrawListBuilder::WalkWorld(DrawList& list) {
    // The tree lists each object before the objects below it, its subtree ending at
    // `end`: one pass down it, with the placements and fades of the objects above
    // the current one on a stack, sees every object after its parents.
    const std::vector<DrawableTree::Node>& nodes = tree_.Nodes();
    const uint32_t count = static_cast<uint32_t>(nodes.size());
    levels_.clear();
    for (uint32_t i = 0; i < count;) {
        while (!levels_.empty() && i >= levels_.back().end) levels_.pop_back();
        const DrawableTree::Node& node = nodes[i];
        const GameObject* o = node.object;
        if (!o->activeInHierarchy() || o->IsDestroyed()) {
            i = node.end;  // nothing below an inactive or destroyed object draws
            continue;
        }
        if (i + 1 < count) PrefetchNode(tree_, nodes[i + 1]);
        const Level* up = levels_.empty() ? nullptr : &levels_.back();
        const WorldPlacement at = up ? PlacedUnder(up->at, o->transform()) : RootPlacement(o->transform());
        float alpha = up ? up->alpha : 1;
        const bool underCanvas = up && up->underCanvas;
        // The object's fade (Animator::AlphaOf: its animators' in order) applies to its
        // own items too, so it is known before they are added.
        const DrawableTree::Part* parts = tree_.PartsOf(node);
        bool fades = false;
        float fade = 1;
        Canvas* canvas = nullptr;
        for (uint32_t k = 0; node.fadesOrHoldsCanvas && k < node.partCount; ++k) {
            if (parts[k].role == DrawableTree::Role::Animator) {
                fades = true;
                fade *= static_cast<const Animator*>(parts[k].component)->Alpha();
            } else if (parts[k].role == DrawableTree::Role::Canvas && !canvas) {
                canvas = static_cast<Canvas*>(parts[k].component);
            }
        }
        if (canvas && !underCanvas) canvases_.push_back({canvas, alpha});
        if (fades) alpha *= fade;
        bool placed = false;
        Vector3 screen;
        for (uint32_t k = 0; k < node.partCount; ++k) {
            const DrawableTree::Role role = parts[k].role;
            if (role != DrawableTree::Role::Renderer && role != DrawableTree::Role::TextMesh) continue;
            const Component* c = parts[k].component;
            if (!c->enabled) continue;
            if (!placed) screen = screen_.ToScreen(at.position);
            placed = true;
            if (role == DrawableTree::Role::Renderer)
                AddQuad(list, static_cast<const Renderer&>(*c), at, screen, alpha);
            else AddLabel(list, static_cast<const TextMesh&>(*c), at, screen, alpha);
        }
        if (node.end > i + 1) levels_.push_back({node.end, at, alpha, underCanvas || canvas});
        ++i;
    }
}

// The numbers of a world item, written alike into a list slot (while in place) or
// into an item gathered to be sorted: every field a fresh item would hold.
template <class Item>
void QuadNumbers(Item& item, const Renderer& r, const WorldPlacement& at, Vector3 screen, float ppu, float alpha) {
    item.kind = DrawKind::Quad;
    item.ui = false;
    item.align = TextAlign::Center;
    item.x = screen.x;
    item.y = screen.y;
    item.rotation = at.rotation;
    item.width = std::fabs(at.scale.x) * ppu;
    item.height = std::fabs(at.scale.y) * ppu;
    item.color = r.material.color;
    item.color.a *= alpha;
    item.textureOffset = r.material.mainTextureOffset;
}

template <class Item>
void LabelNumbers(Item& item, const TextMesh& m, const WorldPlacement& at, Vector3 screen, float ppu, float alpha,
                  float textScale) {
    item.kind = DrawKind::Text;
    item.ui = false;
    item.align = m.alignment;
    item.x = screen.x;
    item.y = screen.y;
    item.rotation = at.rotation;
    item.width = 0;
    item.height = m.characterSize * std::fabs(at.scale.y) * ppu * textScale;
    item.color = m.color;
    item.color.a *= alpha;
    item.textureOffset = {};
}

void DrawListBuilder::AddQuad(DrawList& list, const Renderer& r, const WorldPlacement& at, Vector3 screen,
                              float alpha) {
    const Strings strings{&r.material.mainTexture, &kNoString, &r.gameObject()->name()};
    const Depth depth{at.position.z, r.sortingOrder};
    bool sameName = false;
    if (DrawItem* slot = SlotInPlace(list, depth, strings, sameName)) {
        QuadNumbers(*slot, r, at, screen, screen_.ppu, alpha);
        KeepStrings(*slot, strings, sameName);
        return;
    }
    Numbers item;
    QuadNumbers(item, r, at, screen, screen_.ppu, alpha);
    Gather(item, strings, depth);
}

void DrawListBuilder::AddLabel(DrawList& list, const TextMesh& m, const WorldPlacement& at, Vector3 screen,
                               float alpha) {
    const Strings strings{&kNoString, &m.text, &m.gameObject()->name()};
    const Depth depth{at.position.z, m.sortingOrder};
    bool sameName = false;
    if (DrawItem* slot = SlotInPlace(list, depth, strings, sameName)) {
        LabelNumbers(*slot, m, at, screen, screen_.ppu, alpha, textScale_);
        KeepStrings(*slot, strings, sameName);
        return;
    }
    Numbers item;
    LabelNumbers(item, m, at, screen, screen_.ppu, alpha, textScale_);
    Gather(item, strings, depth);
}

inline DrawItem* DrawListBuilder::SlotInPlace(DrawList& list, Depth depth, const Strings& strings, bool& sameName) {
    if (!inPlace_) return nullptr;
    const size_t i = worldCount_;
    if (i < sortedDepths_.size() && sortedDepths_[i] == depth) {
        ++worldCount_;
        sameName = namesStand_ && placedStrings_[i].objectName == strings.objectName;
        placedStrings_[i] = strings;
        return &list.items[slotOf_[i]];
    }
    StopWritingInPlace(list, i);
    return nullptr;
}

inline void DrawListBuilder::KeepStrings(DrawItem& slot, const Strings& strings, bool sameName) {
    Keep(slot.texture, *strings.texture);
    Keep(slot.text, *strings.text);
    if (!sameName) Keep(slot.objectName, *strings.objectName);
}

void DrawListBuilder::Gather(const Numbers& numbers, const Strings& strings, Depth depth) {
    ++worldCount_;
    gathered_.push_back({numbers, strings});
    depths_.push_back(depth);
}

void DrawListBuilder::StopWritingInPlace(const DrawList& list, size_t count) {
    inPlace_ = false;
    for (size_t i = 0; i < count; ++i) {
        const DrawItem& d = list.items[slotOf_[i]];
        Numbers n;
        n.kind = d.kind;
        n.ui = d.ui;
        n.align = d.align;
        n.x = d.x;
        n.y = d.y;
        n.width = d.width;
        n.height = d.height;
        n.rotation = d.rotation;
        n.color = d.color;
        n.textureOffset = d.textureOffset;
        gathered_.push_back({n, placedStrings_[i]});
        depths_.push_back(sortedDepths_[i]);
    }
}

void DrawListBuilder::PlaceGathered(DrawList& list) {
    order_.resize(gathered_.size());
    for (uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
    // Items are in hierarchy order; a stable sort keeps it among equal depth and sortingOrder.
    std::stable_sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
        const Depth& x = depths_[a];
        const Depth& y = depths_[b];
        if (x.z != y.z) return x.z > y.z;
        return x.sortingOrder < y.sortingOrder;
    });
    if (list.items.size() < gathered_.size()) list.items.resize(gathered_.size());
    slotOf_.resize(gathered_.size());
    for (uint32_t slot = 0; slot < order_.size(); ++slot) {
        const Source& s = gathered_[order_[slot]];
        Fill(list.items[slot], s.numbers, *s.strings.texture, *s.strings.text, *s.strings.objectName);
        slotOf_[order_[slot]] = slot;
    }
    sortedDepths_.swap(depths_);
    placedStrings_.resize(gathered_.size());
    for (size_t i = 0; i < gathered_.size(); ++i) placedStrings_[i] = gathered_[i].strings;
}

void DrawListBuilder::AddUiNode(DrawList& list, const UiNode& n) {
    for (const auto& c : n.object->components()) {
        if (!c->enabled) continue;
        DrawRole role = RoleOf(*c);
        if (role != DrawRole::Image && role != DrawRole::Text) continue;
        if (uiSlot_ == list.items.size()) list.items.emplace_back();
        DrawItem& slot = list.items[uiSlot_++];
        if (role == DrawRole::Image) {
            const auto& image = static_cast<const Image&>(*c);
            Numbers item = UiNumbers<Numbers>(n, DrawKind::Quad);
            item.color = Faded(Tinted(image.color, TintOf(FindComponent<Button>(*n.object))), n.alpha);
            Fill(slot, item, image.sprite.texture, kNoString, n.object->name());
        } else {
            const auto& text = static_cast<const Text&>(*c);
            Numbers item = UiNumbers<Numbers>(n, DrawKind::Text);
            item.height = text.fontSize * n.scale * textScale_;
            item.color = Faded(text.color, n.alpha);
            item.align = text.alignment;
            Fill(slot, item, kNoString, text.text, n.object->name());
        }
    }
}

void DrawListBuilder::WalkCanvases(const World& world, DrawList& list) {
    std::stable_sort(canvases_.begin(), canvases_.end(), [](const UiCanvasRoot& a, const UiCanvasRoot& b) {
        return a.canvas->sortingOrder < b.canvas->sortingOrder;
    });
    const Rect screen{0, 0, static_cast<float>(world.ScreenWidth()), static_cast<float>(world.ScreenHeight())};
    for (const UiCanvasRoot& r : canvases_) {
        if (!r.canvas->enabled) continue;
        const UiDrawTree::Range range = uiTree_.SubtreeOf(world, r.canvas->gameObject());
        uiLevels_.clear();
        for (uint32_t i = range.begin; i < range.end;) {
            while (!uiLevels_.empty() && i >= uiLevels_.back().end) uiLevels_.pop_back();
            const UiDrawTree::Node& node = uiTree_.NodeAt(i);
            const GameObject* o = node.object;
            if (!o->activeInHierarchy() || o->IsDestroyed()) {
                i = node.end;
                continue;
            }
            const UiLevel* up = uiLevels_.empty() ? nullptr : &uiLevels_.back();
            const Rect parentRect = up ? up->rect : screen;
            float scale = up ? up->scale : r.canvas->ScaleFactor();
            float alpha = up ? up->alpha : r.alphaAbove;
            // Animator::AlphaOf: the object's animators' fades, in order, then onto its parents'.
            float fade = 1;
            const UiDrawTree::Part* parts = uiTree_.PartsOf(node);
            for (uint32_t k = 0; k < node.partCount; ++k)
                if (parts[k].role == UiDrawTree::Role::Animator)
                    fade *= static_cast<const Animator*>(parts[k].component)->Alpha();
            alpha *= fade;
            // A canvas inside a canvas draws with the outer one but lays out like a root.
            Rect rect = parentRect;
            if (node.canvas) {
                rect = screen;
                scale = node.canvas->ScaleFactor();
            } else if (node.rect) {
                rect = node.rect->Place(parentRect, scale);
            }
            AddUiItems(list, node, rect, scale, alpha);
            if (node.end > i + 1) uiLevels_.push_back({node.end, rect, scale, alpha});
            ++i;
        }
    }
}

void DrawListBuilder::AddUiItems(DrawList& list, const UiDrawTree::Node& node, const Rect& rect, float scale,
                                 float alpha) {
    const UiDrawTree::Part* parts = uiTree_.PartsOf(node);
    const UiNode n{node.object, rect, scale, alpha};
    for (uint32_t k = 0; k < node.partCount; ++k) {
        const UiDrawTree::Role role = parts[k].role;
        const Component* c = parts[k].component;
        if (role == UiDrawTree::Role::Animator || !c->enabled) continue;
        if (uiSlot_ == list.items.size()) list.items.emplace_back();
        DrawItem& slot = list.items[uiSlot_++];
        if (role == UiDrawTree::Role::Image) {
            const auto& image = static_cast<const Image&>(*c);
            Numbers item = UiNumbers<Numbers>(n, DrawKind::Quad);
            item.color = Faded(Tinted(image.color, TintOf(node.button)), alpha);
            Fill(slot, item, image.sprite.texture, kNoString, node.object->name());
        } else {
            const auto& text = static_cast<const Text&>(*c);
            Numbers item = UiNumbers<Numbers>(n, DrawKind::Text);
            item.height = text.fontSize * scale * textScale_;
            item.color = Faded(text.color, alpha);
            item.align = text.alignment;
            Fill(slot, item, kNoString, text.text, node.object->name());
        }
    }
}

void DrawListBuilder::Update(World& world, DrawList& list) {
    canvases_.clear();
    gathered_.clear();
    depths_.clear();
    worldCount_ = 0;
    textScale_ = EngineSettings::Current().textScale;
    // Last frame's world items are still in the list's first slots only if this is
    // the list filled last time, untouched since.
    inPlace_ = &list == lastList_ && list.items.size() == lastSize_ && sortedDepths_.size() <= lastSize_;
    if (!inPlace_) sortedDepths_.clear();
    namesStand_ = inPlace_ && lastMark_ == world.Hierarchy() && lastRenames_ == world.Renames();
    lastMark_ = world.Hierarchy();
    lastRenames_ = world.Renames();
    const std::vector<GameObject*>& roots = roots_.Of(world);
    camera_ = Camera::main();
    list.clearColor = camera_ ? camera_->backgroundColor : DrawList{}.clearColor;
    if (camera_) {
        screen_ = ScreenMap(*camera_);
        tree_.Refresh(world, roots);
        WalkWorld(list);
    }
    // Fewer items than last frame: the drawing order may have changed all the same.
    if (inPlace_ && worldCount_ != sortedDepths_.size()) StopWritingInPlace(list, worldCount_);
    if (!inPlace_) PlaceGathered(list);
    uiSlot_ = worldCount_;
    // The world walk found the canvases on its way; without a camera the UI finds its own.
    auto addUi = [this, &list](const UiNode& n) { AddUiNode(list, n); };
    if (camera_) WalkCanvases(world, list);
    else WalkUi(roots, addUi);
    list.items.resize(uiSlot_);
    lastList_ = &list;
    lastSize_ = list.items.size();
}

void BuildDrawList(World& world, DrawList& list) {
    list.items.clear();
    DrawListBuilder().Update(world, list);
}
