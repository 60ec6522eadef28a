#include "customers/CustomerWalk.h"

#include <cmath>

#include "platform/core/EngineSettings.h"

Vector3 CustomerWalk::Step(Vector3 from, float deltaTime, float bobTime) const {
    Vector3 p = from;
    p.x += deltaTime * customerMoveSpeed;
    // With reduced motion the customer glides at the middle of its bob.
    const float bob = EngineSettings::Current().reducedMotion ? 0 : std::sin(bobTime * 10) / ySineDivision;
    p.y = startingPosition.y + clientOffsetY + bob;
    return p;
}
