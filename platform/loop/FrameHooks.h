#pragma once
// What the program around the loop adds to each frame: the game's answer to the
// player leaving or pressing back, a recording, the game's rules checked,
// start-up times. Every method does nothing unless overridden; the loop calls
// each one at its place in the frame (see FrameLoop), hooks in the order added.
#include "platform/core/PointerFrame.h"

class FrameHooks {
public:
    virtual ~FrameHooks() = default;
    // Before the backend's input is read.
    virtual void FrameStarting() {}
    // The player left the game since the last frame: the window lost focus, the page was hidden.
    virtual void FocusLost() {}
    // Escape, or the back key of a phone.
    virtual void BackPressed() {}
    // The pointer reading the frame is about to run with.
    virtual void PointerRead(const PointerFrame& reading) {}
    // The world has stepped; the frame is not shown yet.
    virtual void Stepped() {}
    // The backend was given the frame; `drew`: it drew it.
    virtual void Presented(bool drew) {}
    // The frame is whole, before the clock waits for the next one.
    virtual void FrameEnded() {}
    // `count` frames went by unrun: nothing was due in them and no input came, so
    // the pointer read as in the frame before, at rest (FrameEnd::quietFrames).
    virtual void QuietFramesPassed(int count) {}
};
