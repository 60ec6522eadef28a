/*
 * Moves x on from the last position but sets y afresh, so bobbing never drifts.
 */
#include "customers/CustomerWalk.h"

#include <cmath>

Vector3 CustomerWalk::Step(Vector3 from, float deltaTime, float bobTime) const {
    Vector3 p = from;
    p.x += deltaTime * customerMoveSpeed;
    p.y = startingPosition.y + clientOffsetY + std::sin(bobTime * 10) / ySineDivision;
    return p;
}
