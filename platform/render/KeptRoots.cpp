#include "platform/render/KeptRoots.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

bool KeptRoots::StillHold(const World& world) const {
    if (!(mark_ == world.Hierarchy())) return false;
    // An object freed since is caught by its id; one made into a template by its flag.
    for (size_t i = 0; i < roots_.size(); ++i)
        if (world.Resolve(ids_[i]) != roots_[i] || roots_[i]->IsTemplate()) return false;
    return true;
}

const std::vector<GameObject*>& KeptRoots::Of(const World& world) {
    if (StillHold(world)) return roots_;
    roots_ = world.Roots();
    ids_.clear();
    for (GameObject* root : roots_) ids_.push_back(root->id());
    mark_ = world.Hierarchy();
    return roots_;
}
