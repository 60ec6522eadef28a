/*
 * Flattens a canvas's subtree into one array of nodes in parent-first order, with the components
 * worth reading in a second array. SubtreeOf returns the kept index range for a root or has Add
 * append a new one; a changed hierarchy mark throws everything away first. Each node's `end` lets
 * a walker skip a whole subtree in one step.
 */
#include "platform/render/UiDrawTree.h"

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"

UiDrawTree::Range UiDrawTree::SubtreeOf(const World& world, GameObject* root) {
    if (!(mark_ == world.Hierarchy())) {
        kept_.clear();
        nodes_.clear();
        parts_.clear();
        mark_ = world.Hierarchy();
    }
    for (const Kept& k : kept_)
        if (k.root == root) return k.range;
    // New nodes go at the tail, so index ranges handed out earlier stay right even if the vector
    // reallocates.
    const uint32_t begin = static_cast<uint32_t>(nodes_.size());
    Add(root);
    const Range range{begin, static_cast<uint32_t>(nodes_.size())};
    kept_.push_back({root, range});
    return range;
}

void UiDrawTree::Add(GameObject* o) {
    const size_t index = nodes_.size();
    Node node{o, 0, nullptr, nullptr, nullptr, static_cast<uint32_t>(parts_.size()), 0};
    for (const auto& c : o->components()) {
        // Each question as its reader asks it: the fade multiplies every Animator, the
        // layout takes the first Canvas or RectTransform, the tint the first Button, and
        // the draw list draws Images and Texts that are none of its other kinds.
        const Component& k = *c;
        if (ComponentAs<Animator>(k)) parts_.push_back({Role::Animator, &k});
        if (!node.canvas && ComponentAs<Canvas>(k)) node.canvas = static_cast<const Canvas*>(&k);
        if (!node.rect && ComponentAs<RectTransform>(k)) node.rect = static_cast<const RectTransform*>(&k);
        if (!node.button && ComponentAs<Button>(k)) node.button = static_cast<const Button*>(&k);
        if (ComponentAs<Renderer>(k) || ComponentAs<Animator>(k) || ComponentAs<Canvas>(k) || ComponentAs<TextMesh>(k))
            continue;
        if (ComponentAs<Image>(k)) parts_.push_back({Role::Image, &k});
        else if (ComponentAs<Text>(k)) parts_.push_back({Role::Text, &k});
    }
    // Counted before the children are added, so an object's parts stay in one unbroken run.
    node.partCount = static_cast<uint32_t>(parts_.size()) - node.firstPart;
    nodes_.push_back(node);
    for (Transform* child : o->transform().children()) Add(child->gameObject());
    // Goes through the index because the recursion can reallocate nodes_. A root at 0 with two
    // leaf children ends at 3, the leaves at 2 and 3.
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}
