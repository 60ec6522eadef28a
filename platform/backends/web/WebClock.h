#pragma once
// The page's clock: each frame steps by the real time since the last one began
// (PageStep). The browser calls the next frame on its next animation frame, so
// nothing waits here; the end of a frame tells the page how long it took and
// whether it drew, for the page's own frame times.
#include "platform/loop/FrameClock.h"

class WebClock : public FrameClock {
public:
    float BeginFrame() override;
    void AwaitNextFrame(const FrameEnd& end) override;

private:
    double lastMs_ = 0;   // when the last frame began; 0 before the first
    double startMs_ = 0;  // when this one began
};
