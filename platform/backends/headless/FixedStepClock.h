#pragma once
// The headless clock: every frame is 1/60 s, and the next one runs at once, so a
// run is the same on every machine and as fast as the machine goes. It never
// sleeps, so every frame runs, quiet or not.
#include "platform/loop/FrameClock.h"

class FixedStepClock : public FrameClock {
public:
    float BeginFrame() override { return kFrameStep; }
    int AwaitNextFrame(const FrameEnd&) override { return 0; }
};
