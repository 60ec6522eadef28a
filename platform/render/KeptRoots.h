#pragma once
// The scene's roots (World::Roots(): objects without a parent, in creation
// order), kept from one frame to the next. World::Roots() walks every object the
// World has, templates too; a kept list is still whole while the World's
// hierarchy mark stands and each root is still there and not a template.
#include <cstdint>
#include <vector>

#include "platform/core/ObjectId.h"
#include "platform/core/World.h"

class GameObject;

class KeptRoots {
public:
    // The roots of `world` now, looked up again only when the kept ones may be stale.
    const std::vector<GameObject*>& Of(const World& world);

private:
    bool StillHold(const World& world) const;

    std::vector<GameObject*> roots_;
    std::vector<ObjectId> ids_;  // of roots_, to tell a root gone from one still there
    World::HierarchyMark mark_;
};
