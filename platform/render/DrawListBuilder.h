#pragma once
// Turns the scene into the frame's draw list (see DrawList.h). World items are
// the active, switched-on Renderers and TextMeshes seen through Camera::main(),
// far to near (larger z first), ties by sortingOrder, then hierarchy order; then
// the UI of each canvas (UiWalk order): an Image becomes a quad filling its rect,
// a Text a text item of line height fontSize x canvas scale. Every text item's
// line height is multiplied by the player's text scale (EngineSettings). Nothing
// inactive or switched off is drawn. Without a main camera only the UI is drawn.
//
// A builder keeps the list it last filled in step with the scene: each frame it
// walks the part of the scene that can draw (DrawableTree) once, and an item whose
// source did not change keeps its place and its strings (they are compared, and
// copied only when they differ). While the world items come with the same depths
// and sorting orders as last frame, each is written straight into the slot it had;
// they are gathered and sorted again only when those moved.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/DrawableTree.h"
#include "platform/render/KeptRoots.h"
#include "platform/render/UiDrawTree.h"
#include "platform/render/UiWalk.h"
#include "platform/render/WorldPlacement.h"

class Camera;
class GameObject;
class Renderer;
class TextMesh;
class World;

class DrawListBuilder {
public:
    // Brings `list` (the one this builder filled last time) up to date with the
    // world. The result is what a fresh build would give.
    void Update(World& world, DrawList& list);

private:
    // One item found this frame: its numbers, and its strings where they live in the scene.
    // A DrawItem without its strings: small, and made without touching the heap.
    struct Numbers {
        DrawKind kind = DrawKind::Quad;
        bool ui = false;
        TextAlign align = TextAlign::Center;
        float x = 0, y = 0, width = 0, height = 0, rotation = 0;
        Color color;
        Vector2 textureOffset;
    };
    struct Strings {
        const std::string* texture;
        const std::string* text;
        const std::string* objectName;
    };
    struct Source {
        Numbers numbers;
        Strings strings;
    };
    struct Depth {
        float z;
        int sortingOrder;
        bool operator==(const Depth&) const = default;
    };
    // An object on the walk's way down, for the objects below it.
    struct Level {
        uint32_t end;  // its subtree's end in tree_
        WorldPlacement at;
        float alpha;
        bool underCanvas;
    };

    // Camera::WorldToScreenPoint with the camera's numbers read once a frame, not once an item.
    struct ScreenMap {
        ScreenMap() = default;
        explicit ScreenMap(const Camera& camera);
        Vector3 ToScreen(Vector3 world) const {
            return {halfWidth + (world.x - eye.x) * ppu, halfHeight - (world.y - eye.y) * ppu, world.z - eye.z};
        }
        Vector3 eye;
        float ppu = 0, halfWidth = 0, halfHeight = 0;
    };

    // The world items, walked in hierarchy order down tree_.
    void WalkWorld(DrawList& list);
    void AddQuad(DrawList& list, const Renderer& r, const WorldPlacement& at, Vector3 screen, float alpha);
    void AddLabel(DrawList& list, const TextMesh& m, const WorldPlacement& at, Vector3 screen, float alpha);
    // The next world item's slot in the list while the items come with the depths of
    // last frame's, in the same order (so the drawing order stands); null from the
    // first that does not, and the item is then gathered to be sorted.
    DrawItem* SlotInPlace(DrawList& list, Depth depth, const Strings& strings, bool& sameName);
    // The strings of slot `slot` brought up to date; `sameObject`: it shows the object it
    // showed last frame, not renamed since, so its name is already there.
    static void KeepStrings(DrawItem& slot, const Strings& strings, bool sameName);
    void Gather(const Numbers& numbers, const Strings& strings, Depth depth);
    // Gathers the `count` items already written in place, to be sorted with the rest.
    void StopWritingInPlace(const DrawList& list, size_t count);
    // Sorts the gathered items and writes them into the list in drawing order.
    void PlaceGathered(DrawList& list);
    void AddUiNode(DrawList& list, const UiNode& n);
    // The UI of the canvases the world walk found, in UiWalk order, from the kept UI tree.
    void WalkCanvases(const World& world, DrawList& list);
    void AddUiItems(DrawList& list, const UiDrawTree::Node& node, const Rect& rect, float scale, float alpha);

    const Camera* camera_ = nullptr;
    ScreenMap screen_;
    float textScale_ = 1;    // EngineSettings::textScale, read once a frame
    size_t worldCount_ = 0;  // world items found so far this frame
    bool inPlace_ = false;
    // Last frame's world items, in hierarchy order: their depths, and the slot each
    // took in the list (the drawing order those depths sort to).
    std::vector<Depth> sortedDepths_;
    std::vector<uint32_t> slotOf_;
    std::vector<Strings> placedStrings_;  // of the items written in place this frame
    std::vector<Source> gathered_;        // hierarchy order, once not in place
    std::vector<Depth> depths_;           // of gathered_
    std::vector<uint32_t> order_;         // gathered_ indices, drawing order
    size_t uiSlot_ = 0;                   // the next UI item's slot in the list
    std::vector<Level> levels_;
    struct UiLevel {
        uint32_t end;
        Rect rect;
        float scale, alpha;
    };
    std::vector<UiLevel> uiLevels_;
    UiDrawTree uiTree_;
    KeptRoots roots_;
    DrawableTree tree_;                   // of roots_
    std::vector<UiCanvasRoot> canvases_;  // found by the world walk
    const DrawList* lastList_ = nullptr;  // the list filled last time, and how many items it got
    size_t lastSize_ = 0;
    // No object made, freed or renamed since last frame: a slot that shows the same
    // object's name string as then still holds that name.
    bool namesStand_ = false;
    World::HierarchyMark lastMark_;
    uint64_t lastRenames_ = 0;
};

// A list built from nothing: what DrawListBuilder::Update keeps `list` equal to.
void BuildDrawList(World& world, DrawList& list);
