#pragma once
// The scene's roots (World::Roots(): objects without a parent, in creation
// order), kept from one frame to the next. World::Roots() walks every object the
// World has, templates too; a kept list is still whole while no object was made
// or re-parented in the same World since and each root is still there, still a
// root and not a template.
#include <cstdint>
#include <vector>

#include "platform/core/ObjectId.h"

class GameObject;
class World;

class KeptRoots {
public:
    // The roots of `world` now, looked up again only when the kept ones may be stale.
    const std::vector<GameObject*>& Of(const World& world);

private:
    bool StillHold(const World& world) const;

    std::vector<GameObject*> roots_;
    std::vector<ObjectId> ids_;  // of roots_, to tell a root gone from one still there
    uint64_t worldSerial_ = 0, createdCount_ = 0, parentChanges_ = 0;
};
