#pragma once
// Putting an object at an exact distance from a point, for the tests of the
// game's reach rules ("closer than 1.1"): the object moves along x only, and
// its x is nudged float by float until the distance the game computes is
// exactly the one asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace reach_test {

// Moves `object` (by its world position) to `from` shifted by about `distance`
// along +x, same y and z, adjusted until Vector3::Distance between `from` and
// the object's world position is exactly `distance`. Fails the test when no
// float nearby gives it.
inline void PlaceAt(Transform& object, Vector3 from, float distance) {
    float x = from.x + distance;
    for (int i = 0; i < 64; ++i) {
        object.SetPosition({x, from.y, from.z});
        const float now = Vector3::Distance(from, object.position());
        if (now == distance) return;
        x = std::nextafter(x, now < distance ? INFINITY : -INFINITY);
    }
    ADD_FAILURE() << "no position at exactly " << distance << " from (" << from.x << ", " << from.y << ")";
}

}  // namespace reach_test
