#pragma once
// The frame loop, the same for every backend. One frame (RunFrame):
//   1. the clock begins the frame and says how long it is
//   2. the backend's input: pointer events, leaving the game, the back key
//      (each answered by the hooks); the screen size
//   3. the pointer reading, then the world's step
//   4. the backend shows the frame
//   5. the clock waits until the next frame may begin
// A frame that drew nothing new, with the pointer at rest, asks the world how
// many frames ahead have nothing due (FrameDue); a window's clock sleeps through
// them, or until input comes, and they pass unrun: only the world's clock moves,
// as those frames would have moved it. In a browser, whose frames come anyway, a
// frame with nothing due and no input is passed unrun and unshown.
// A window or the headless runner calls RunFrame in a loop (RunUntilClosed or a
// script); a browser page calls it once per animation frame.
#include <vector>

#include "platform/input/PointerTracker.h"
#include "platform/loop/Backend.h"
#include "platform/loop/FrameHooks.h"

class World;

class FrameLoop {
public:
    FrameLoop(World& world, Backend& backend) : world_(world), backend_(backend) {}
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // Called after the hooks added before; `hooks` must stay alive while frames run.
    void AddHooks(FrameHooks& hooks) { hooks_.push_back(&hooks); }

    // One frame with the pointer `tracker` holds, fed by the backend's events and
    // by whoever drives the frames (a script, a test). False, without a frame,
    // once the player closed the game.
    bool RunFrame(PointerTracker& tracker);
    // Runs frames until the player closes the game.
    void RunUntilClosed(PointerTracker& tracker);

    Backend& backend() { return backend_; }

private:
    // This frame had nothing due and no input: only the world's clock moves.
    bool PassQuietFrame(FrameClock& clock, float step);
    void PassQuietFrames(int count, float step);

    template <typename Call>
    void EachHook(Call call) {
        for (FrameHooks* h : hooks_) call(*h);
    }

    World& world_;
    Backend& backend_;
    std::vector<FrameHooks*> hooks_;
    bool stillBefore_ = false;  // the last frame drew nothing new, with the pointer at rest
};
