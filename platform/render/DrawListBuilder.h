#pragma once
// Turns the scene into the frame's draw list (see DrawList.h). World items are
// the active, switched-on Renderers and TextMeshes seen through Camera::main(),
// far to near (larger z first), ties by sortingOrder, then hierarchy order; then
// the UI of each canvas (UiWalk order): an Image becomes a quad filling its rect,
// a Text a text item of line height fontSize x canvas scale. Nothing inactive or
// switched off is drawn. Without a main camera only the UI is drawn.
//
// A builder keeps the list it last filled in step with the scene: each frame it
// walks the part of the scene that can draw (DrawableTree) once, and an item whose source did not change keeps its
// place and its strings (they are compared, and copied only when they differ). The world items are sorted again only
// when their depths or sorting orders moved.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/render/DrawableTree.h"
#include "platform/render/KeptRoots.h"
#include "platform/render/UiWalk.h"

class Camera;
class GameObject;
class Renderer;
class TextMesh;
class World;
struct WorldPlacement;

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
    struct Source {
        Numbers numbers;
        const std::string* texture;
        const std::string* text;
        const std::string* objectName;
    };
    struct Depth {
        float z;
        int sortingOrder;
        bool operator==(const Depth&) const = default;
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

    // The object of tree_ node `node` is active and not destroyed.
    void CollectWorld(uint32_t node, const WorldPlacement& at, float alpha, bool underCanvas);
    Source& NewWorldItem(const GameObject& o, const WorldPlacement& at, Vector3 screen, int sortingOrder);
    void AddQuad(const Renderer& r, const WorldPlacement& at, Vector3 screen);
    void AddLabel(const TextMesh& m, const WorldPlacement& at, Vector3 screen);
    void AddUiNode(const UiNode& n);
    void SortWorld();

    const Camera* camera_ = nullptr;
    ScreenMap screen_;
    std::vector<Source> world_;        // hierarchy order
    std::vector<Depth> depths_;        // of world_, this frame
    std::vector<Depth> sortedDepths_;  // the depths order_ was sorted for
    std::vector<uint32_t> order_;      // world_ indices, drawing order
    std::vector<Source> ui_;
    KeptRoots roots_;
    DrawableTree tree_;                   // of roots_
    std::vector<UiCanvasRoot> canvases_;  // found by the world walk
};

// A list built from nothing: what DrawListBuilder::Update keeps `list` equal to.
void BuildDrawList(World& world, DrawList& list);
