#pragma once
// An object's world position, scale and z rotation from one walk up its parents.
// Transform offers each on its own, each walking the parents again; ray casts
// need all three for every collider, every frame, so they come from here.
#include <cmath>

#include "platform/core/Transform.h"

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
