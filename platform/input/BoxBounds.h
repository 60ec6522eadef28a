#pragma once
// A collider's box in world units, from its object's placement: moved to the
// world position and grown by the world scale. Rotation is not taken into account.
#include <cmath>

#include "platform/input/Collider.h"
#include "platform/render/WorldPlacement.h"

inline Bounds BoundsOf(const LocalBox& box, const WorldPlacement& at) {
    Vector3 mid = at.position + box.center.Scaled(at.scale);
    Vector3 s = box.size.Scaled(at.scale);
    Vector3 half{std::fabs(s.x) / 2, std::fabs(s.y) / 2, std::fabs(s.z) / 2};
    return {mid - half, mid + half};
}
