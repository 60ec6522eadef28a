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

// Where `t` is, given where its parent is: a walk down the tree places each
// child from its parent's placement without walking up again.
inline WorldPlacement PlacedUnder(const WorldPlacement& up, const Transform& t) {
    Vector3 offset = t.localPosition.Scaled(up.scale);
    if (up.rotation != 0) {
        float rad = up.rotation * 3.14159265358979f / 180.0f;
        float c = std::cos(rad), s = std::sin(rad);
        offset = {offset.x * c - offset.y * s, offset.x * s + offset.y * c, offset.z};
    }
    return {up.position + offset, t.localScale.Scaled(up.scale), up.rotation + t.localEulerAngles.z};
}

inline WorldPlacement RootPlacement(const Transform& t) {
    return {t.localPosition, t.localScale, t.localEulerAngles.z};
}

// The same sums as Transform::position(), lossyScale() and worldRotationZ().
inline WorldPlacement PlacementOf(const Transform& t) {
    const Transform* parent = t.parent();
    return parent ? PlacedUnder(PlacementOf(*parent), t) : RootPlacement(t);
}
