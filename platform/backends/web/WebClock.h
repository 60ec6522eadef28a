#pragma once
// The page's clock: each frame steps by the real time since the last one began
// (PageStep). The browser calls the next frame on its next animation frame, so
// nothing waits here; a frame in which nothing is due and no input came is
// passed unrun and unshown instead (PassesQuietFrames). The end of a frame tells
// the page how long it took, whether it drew and whether it was passed, for the
// page's own frame times.
#include "platform/loop/FrameClock.h"

class WebClock : public FrameClock {
public:
    float BeginFrame() override;
    int AwaitNextFrame(const FrameEnd& end) override;
    bool PassesQuietFrames() const override { return true; }

private:
    double lastMs_ = 0;   // when the last frame began; 0 before the first
    double startMs_ = 0;  // when this one began
};
