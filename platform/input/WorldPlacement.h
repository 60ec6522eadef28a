#pragma once
// An object's world position, scale and z rotation from one walk up its parents.
// Transform offers each on its own, each walking the parents again; ray casts
// need all three for every collider, every frame, so they come from here.
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/input/Collider.h"

struct WorldPlacement {
    Vector3 position;
    Vector3 scale;
    float rotation;  // degrees
};

// The same sums as Transform::position(), lossyScale() and worldRotationZ().
inline WorldPlacement PlacementOf(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return {t.localPosition, t.localScale, t.localEulerAngles.z};
    WorldPlacement up = PlacementOf(*parent);
    Vector3 offset = t.localPosition.Scaled(up.scale);
    if (up.rotation != 0) {
        float rad = up.rotation * 3.14159265358979f / 180.0f;
        float c = std::cos(rad), s = std::sin(rad);
        offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
    }
    return {up.position + offset, t.localScale.Scaled(up.scale), up.rotation + t.localEulerAngles.z};
}

inline Bounds BoundsOf(const LocalBox& box, const WorldPlacement& at) {
    Vector3 mid = at.position + box.center.Scaled(at.scale);
    Vector3 s = box.size.Scaled(at.scale);
    Vector3 half{std::fabs(s.x) / 2, std::fabs(s.y) / 2, std::fabs(s.z) / 2};
    return {mid - half, mid + half};
}
