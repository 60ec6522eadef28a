/*
 * Flattens the object hierarchy into an array of nodes, parents before children, and a parallel
 * store of their parts. Refresh refills both through the recursive Add, but only when the world's
 * hierarchy mark differs from the one kept at the last build.
 */
#include "platform/render/DrawableTree.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Canvas.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace {
// What a component is to the walk; false for the components it does not read.
bool RoleOf(const Component& c, DrawableTree::Role& role) {
    // Asked in this order, so a class that were two of them is taken as the first.
    if (ComponentAs<Renderer>(c)) role = DrawableTree::Role::Renderer;
    else if (ComponentAs<Animator>(c)) role = DrawableTree::Role::Animator;
    else if (ComponentAs<Canvas>(c)) role = DrawableTree::Role::Canvas;
    else if (ComponentAs<TextMesh>(c)) role = DrawableTree::Role::TextMesh;
    else return false;
    return true;
}
}  // namespace

bool DrawableTree::StillHolds(const World& world) const { return built_ && mark_ == world.Hierarchy(); }

bool DrawableTree::Add(GameObject* o) {
    size_t node = nodes_.size(), firstPart = parts_.size();
    bool draws = false, fadesOrHoldsCanvas = false;
    for (const auto& c : o->components()) {
        Role role;
        if (!RoleOf(*c, role)) continue;
        parts_.push_back({role, c.get()});
        draws = draws || role != Role::Animator;
        fadesOrHoldsCanvas = fadesOrHoldsCanvas || role == Role::Animator || role == Role::Canvas;
    }
    // Pushed before the recursion, so the object's parts stay contiguous and its node precedes its
    // children's.
    nodes_.push_back(
        {o, 0, static_cast<uint32_t>(firstPart), static_cast<uint32_t>(parts_.size() - firstPart), fadesOrHoldsCanvas});
    // Add stands left of || so that it runs for every child, even once draws is true.
    for (Transform* child : o->transform().children()) draws = Add(child->gameObject()) || draws;
    // Children that draw nothing have already removed themselves, leaving only this node and its
    // Animators to drop.
    if (!draws) {
        nodes_.resize(node);
        parts_.resize(firstPart);
        return false;
    }
    // Indexed afresh, since the recursion may reallocate nodes_; node 2 with two drawing leaves
    // gets end 5.
    nodes_[node].end = static_cast<uint32_t>(nodes_.size());
    return true;
}

void DrawableTree::Refresh(const World& world, const std::vector<GameObject*>& roots) {
    if (StillHolds(world)) return;
    nodes_.clear();
    parts_.clear();
    for (GameObject* root : roots) Add(root);
    built_ = true;
    mark_ = world.Hierarchy();
}
