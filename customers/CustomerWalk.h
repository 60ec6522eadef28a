#pragma once
// How a customer walks: along +x at its own speed, bobbing up and down around
// its walking height, to its seat and later off the screen.
#include "platform/core/Math.h"

class CustomerWalk {
public:
    // Set by the template.
    float customerMoveSpeed = 3;  // walking speed, units a second along +x
    float clientOffsetY = -0.3f;  // walking height below the spawn point
    float ySineDivision = 14;     // the walking bob is +-1/ySineDivision

    // Where the customer was created; the bob is measured from here.
    Vector3 startingPosition;
    // Each customer bobs a little out of step with the others.
    float timeVariance = 0;

    // The position one frame of walking after `from`, with the bob at `bobTime`.
    Vector3 Step(Vector3 from, float deltaTime, float bobTime) const;
};
