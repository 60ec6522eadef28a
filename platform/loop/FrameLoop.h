#pragma once
// The frame loop, the same for every backend. One frame (RunFrame):
//   1. the clock begins the frame and says how long it is
//   2. the backend's input: pointer events, leaving the game, the back key
//      (each answered by the hooks); the screen size
//   3. the pointer reading, then the world's step
//   4. the backend shows the frame
//   5. the clock waits until the next frame may begin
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
    template <typename Call>
    void EachHook(Call call) {
        for (FrameHooks* h : hooks_) call(*h);
    }

    World& world_;
    Backend& backend_;
    std::vector<FrameHooks*> hooks_;
};
