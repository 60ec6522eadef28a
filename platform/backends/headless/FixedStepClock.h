#pragma once
// The headless clock: every frame is 1/60 s, and the next one runs at once, so a
// run is the same on every machine and as fast as the machine goes.
#include "platform/loop/FrameClock.h"

class FixedStepClock : public FrameClock {
public:
    float BeginFrame() override { return kFrameStep; }
    void AwaitNextFrame(const FrameEnd&) override {}
};
