#pragma once
// The window's clock: every frame is the game's fixed 1/60 s step (so a game
// recorded in a window replays headless frame for frame), and frames are paced
// on real time. A paced window keeps the target frame rate without vsync
// (FramePacer), and a paused frame that drew nothing waits for the player's input
// instead, up to FramePacer::kIdleWait; an unpaced one (a scripted run) goes on at once.
#include "platform/backends/sdl/FramePacer.h"
#include "platform/loop/FrameClock.h"

class SdlClock : public FrameClock {
public:
    void SetPaced(bool paced) { paced_ = paced; }

    float BeginFrame() override { return kFrameStep; }
    void AwaitNextFrame(const FrameEnd& end) override;

private:
    // Sleeps so that frames come `targetFps` times a second.
    void PaceFrame(int targetFps);
    // Sleeps until the player does something (an event arrives), at most `seconds`.
    void WaitForInput(double seconds);

    bool paced_ = true;
    FramePacer pacer_;
};
