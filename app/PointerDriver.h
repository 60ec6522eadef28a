#pragma once
// Plays the player's pointer the way a hand would: down on a spot, a move spread
// over some frames, up again; as the mouse or as one finger. The automation
// runner and the test harness both drive the game through it, so a script and a
// test press, drag and tap alike. It does not make frames itself: it asks its
// owner for each one, the headless loop, a window or a test.
#include <functional>
#include <optional>
#include <utility>

#include "platform/core/Math.h"
#include "platform/input/PointerTracker.h"

class PointerDriver {
public:
    // Runs one frame; false when no more frames can run (the window was closed).
    using StepFrame = std::function<bool()>;

    PointerDriver(PointerTracker& tracker, StepFrame stepFrame) : tracker_(tracker), stepFrame_(std::move(stepFrame)) {}
    // The frame callback usually points back into the owner: a copy would drive the original.
    PointerDriver(const PointerDriver&) = delete;
    PointerDriver& operator=(const PointerDriver&) = delete;

    // The screen position of a world position through the main camera; empty
    // when the scene has no camera.
    static std::optional<Vector2> ScreenOf(Vector3 world);

    // Touch or mouse for what follows. A held pointer is lifted first, in the
    // same frame: a press never carries over to a newly chosen device.
    void UseTouch(bool touch);
    bool touch() const { return touch_; }
    bool held() const { return held_; }
    Vector2 position() const { return position_; }

    // Without a frame: down at a screen position (a held pointer is lifted
    // first), and up where the pointer is.
    void Down(Vector2 screen);
    void Up();
    // Moves the pointer (held or not) without a frame.
    void MoveWithoutFrame(Vector2 screen);

    // These let frames pass and return false as soon as one could not run.
    bool Press(Vector2 screen);                       // down, one frame
    bool MoveTo(Vector2 screen, int frames);          // one even step a frame
    bool Release();                                   // up, one frame
    bool Tap(Vector2 screen);                         // press, release
    bool Drag(Vector2 from, Vector2 to, int frames);  // press, move, release

private:
    static constexpr int64_t kFinger = 1;
    PointerTracker& tracker_;
    StepFrame stepFrame_;
    bool touch_ = false;
    bool held_ = false;
    Vector2 position_;
};
