#pragma once
// The part of the scene the world walk of the draw list needs: every object
// that has a Renderer, TextMesh or Canvas, and the objects above them (their
// placement and fade pass down), in hierarchy order, each with just those
// components and its Animators. Objects with nothing that draws below them are
// left out, and so are the components the walk does not read.
//
// It is kept while the hierarchy and the components stand: no object made,
// freed or re-parented and no component added in the same World since. What
// changes from frame to frame (activity, enabled flags, fields) is read by the
// walk every time.
#include <cstdint>
#include <vector>

#include "platform/core/World.h"

class Component;
class GameObject;

class DrawableTree {
public:
    enum class Role : uint8_t { Renderer, TextMesh, Animator, Canvas };
    struct Part {
        Role role;
        Component* component;
    };
    struct Node {
        GameObject* object;
        uint32_t end;  // one past the last node of its subtree
        uint32_t firstPart, partCount;
        bool fadesOrHoldsCanvas;  // has an Animator or a Canvas among its parts
    };

    // Brings the tree up to date with `roots` (the world's, in order) when it may be stale.
    void Refresh(const World& world, const std::vector<GameObject*>& roots);

    const std::vector<Node>& Nodes() const { return nodes_; }
    const Part* PartsOf(const Node& n) const { return parts_.data() + n.firstPart; }

private:
    bool StillHolds(const World& world) const;
    // Adds `o` and what draws below it; false (and nothing added) when nothing does.
    bool Add(GameObject* o);

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    World::HierarchyMark mark_;
    bool built_ = false;
};
