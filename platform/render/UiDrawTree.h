#pragma once
// The UI under each canvas as the draw list walks it (UiWalk order within one
// canvas): each object of the canvas's subtree, parents first, with the parts the
// walk reads (its first Canvas, RectTransform and Button, its Animators, Images
// and Texts in component order), so a frame need not look through every
// object's components again.
//
// Kept while the World's hierarchy mark stands (no object made, freed or
// re-parented, no component added). What changes from frame to frame (activity,
// enabled flags, fields) is read by the walk every time.
#include <cstdint>
#include <vector>

#include "platform/core/World.h"

class Button;
class Canvas;
class Component;
class GameObject;
class RectTransform;

class UiDrawTree {
public:
    enum class Role : uint8_t { Animator, Image, Text };
    struct Part {
        Role role;
        const Component* component;
    };
    struct Node {
        GameObject* object;
        uint32_t end;  // one past the last node of its subtree
        const Canvas* canvas;
        const RectTransform* rect;
        const Button* button;
        uint32_t firstPart, partCount;
    };
    struct Range {
        uint32_t begin, end;
    };

    // The nodes of `root`'s subtree (root first), made the first time they are asked
    // for while the hierarchy stands.
    Range SubtreeOf(const World& world, GameObject* root);
    const Node& NodeAt(uint32_t i) const { return nodes_[i]; }
    const Part* PartsOf(const Node& n) const { return parts_.data() + n.firstPart; }

private:
    void Add(GameObject* o);

    struct Kept {
        const GameObject* root;
        Range range;
    };
    std::vector<Kept> kept_;
    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    World::HierarchyMark mark_;
};
