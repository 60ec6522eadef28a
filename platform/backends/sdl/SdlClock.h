#pragma once
// The window's clock: every frame is the game's fixed 1/60 s step (so a game
// recorded in a window replays headless frame for frame), and frames are paced
// on real time. A paced window keeps the target frame rate without vsync
// (FramePacer). When the frames ahead have nothing due (FrameEnd::quietFrames) it
// waits for the player's input until the frame after them is due, at most
// kLongestSleep frames, and reports how many went by; a paused frame that drew
// nothing, when the world could not say so, waits for input up to
// FramePacer::kIdleWait. An unpaced one (a scripted run) goes on at once.
#include <functional>

#include "platform/backends/sdl/FramePacer.h"
#include "platform/loop/FrameClock.h"

class SdlClock : public FrameClock {
public:
    // Waits until the player does something (an event arrives), at most `seconds`;
    // returns the seconds it waited.
    using InputWait = std::function<double(double seconds)>;

    // Waits on SDL's event queue.
    SdlClock();
    explicit SdlClock(InputWait wait) : wait_(std::move(wait)) {}

    void SetPaced(bool paced) { paced_ = paced; }

    // A second: the window looks in at least that often even when nothing is due,
    // so anything the world cannot see coming shows within a second.
    static constexpr int kLongestSleep = 60;

    float BeginFrame() override { return kFrameStep; }
    int AwaitNextFrame(const FrameEnd& end) override;
    int LongestSleep() const override { return paced_ ? kLongestSleep : 0; }

private:
    // Sleeps so that frames come `targetFps` times a second.
    void PaceFrame(int targetFps);
    // Sleeps through up to `quietFrames` frames; returns how many went by.
    int SleepQuietly(int quietFrames, int targetFps);

    bool paced_ = true;
    FramePacer pacer_;
    InputWait wait_;
};
