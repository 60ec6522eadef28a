/*
 * Decides for each frame whether to run it in full or to let only the world's time move on. The
 * choice rests on the pointer reading, on whether the player left or pressed back, on the screen
 * size, and on stillBefore_, carried over from the last frame that ran in full. Both paths end by
 * handing the clock a FrameEnd, and skipped time goes through PassQuietFrames on either.
 */
#include "platform/loop/FrameLoop.h"

#include <algorithm>

#include "platform/core/World.h"

namespace {
// No finger down, no button held, nothing pressed or let go, and the pointer
// where it was: a frame with this reading gives the game nothing new to answer.
bool AtRest(const PointerFrame& r, const PointerFrame& before) {
    return !r.primaryHeld && !r.primaryWentDown && !r.primaryWentUp && r.touchCount == 0 &&
           r.firstTouchPhase == TouchPhase::Stationary && r.pointerPosition == before.pointerPosition;
}
}  // namespace

bool FrameLoop::RunFrame(PointerTracker& tracker) {
    FrameClock& clock = backend_.Clock();
    const float step = clock.BeginFrame();
    EachHook([](FrameHooks& h) { h.FrameStarting(); });
    if (!backend_.PumpEvents(tracker)) return false;
    // Compared before SetScreenSize overwrites the old size; a resize makes the frame run in full
    // even with the pointer at rest.
    const bool resized = world_.ScreenWidth() != backend_.DrawableWidth() ||
                         world_.ScreenHeight() != backend_.DrawableHeight();
    world_.SetScreenSize(backend_.DrawableWidth(), backend_.DrawableHeight());
    bool answered = false;
    if (backend_.FocusLostSinceLastCall()) {
        answered = true;
        EachHook([](FrameHooks& h) { h.FocusLost(); });
    }
    if (backend_.BackPressedSinceLastCall()) {
        answered = true;
        EachHook([](FrameHooks& h) { h.BackPressed(); });
    }
    const PointerFrame reading = tracker.NextFrame();
    const bool still = !answered && !resized && AtRest(reading, world_.Pointer());
    if (still && stillBefore_ && clock.PassesQuietFrames() && world_.NextDue().QuietFramesAhead(world_, step, 1) == 1)
        return PassQuietFrame(clock, step);
    // Told before the frame runs, so that a recording holds the frame that crashes.
    EachHook([&](FrameHooks& h) { h.PointerRead(reading); });
    world_.SetPointer(reading);
    world_.Step(step);
    EachHook([](FrameHooks& h) { h.Stepped(); });
    const bool drew = backend_.Present(world_);
    EachHook([&](FrameHooks& h) { h.Presented(drew); });
    EachHook([](FrameHooks& h) { h.FrameEnded(); });
    FrameEnd end{drew, world_.timeScale, world_.targetFrameRate};
    // A frame that drew clears this, so at least one full frame must draw nothing before any are
    // skipped.
    stillBefore_ = still && !drew;
    if (stillBefore_ && clock.LongestSleep() > 0)
        end.quietFrames = world_.NextDue().QuietFramesAhead(world_, step, clock.LongestSleep());
    // The smaller count wins: with 12 quiet frames offered and 5 waited through, 5 pass; with none
    // offered, none pass whatever the clock returns.
    PassQuietFrames(std::min(clock.AwaitNextFrame(end), end.quietFrames), step);
    return true;
}

// Leaves stillBefore_ true, so the next call may pass its frame too.
bool FrameLoop::PassQuietFrame(FrameClock& clock, float step) {
    PassQuietFrames(1, step);
    FrameEnd end{false, world_.timeScale, world_.targetFrameRate};
    end.passed = true;
    clock.AwaitNextFrame(end);
    return true;
}

void FrameLoop::PassQuietFrames(int count, float step) {
    if (count <= 0) return;
    world_.PassQuietFrames(count, step);
    EachHook([count](FrameHooks& h) { h.QuietFramesPassed(count); });
}

void FrameLoop::RunUntilClosed(PointerTracker& tracker) {
    while (RunFrame(tracker)) {}
}
