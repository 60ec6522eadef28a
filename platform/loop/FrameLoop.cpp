#include "platform/loop/FrameLoop.h"

#include "platform/core/World.h"

bool FrameLoop::RunFrame(PointerTracker& tracker) {
    FrameClock& clock = backend_.Clock();
    const float step = clock.BeginFrame();
    EachHook([](FrameHooks& h) { h.FrameStarting(); });
    if (!backend_.PumpEvents(tracker)) return false;
    world_.SetScreenSize(backend_.DrawableWidth(), backend_.DrawableHeight());
    if (backend_.FocusLostSinceLastCall()) EachHook([](FrameHooks& h) { h.FocusLost(); });
    if (backend_.BackPressedSinceLastCall()) EachHook([](FrameHooks& h) { h.BackPressed(); });
    const PointerFrame reading = tracker.NextFrame();
    // Told before the frame runs, so that a recording holds the frame that crashes.
    EachHook([&](FrameHooks& h) { h.PointerRead(reading); });
    world_.SetPointer(reading);
    world_.Step(step);
    EachHook([](FrameHooks& h) { h.Stepped(); });
    const bool drew = backend_.Present(world_);
    EachHook([&](FrameHooks& h) { h.Presented(drew); });
    EachHook([](FrameHooks& h) { h.FrameEnded(); });
    clock.AwaitNextFrame({drew, world_.timeScale, world_.targetFrameRate});
    return true;
}

void FrameLoop::RunUntilClosed(PointerTracker& tracker) {
    while (RunFrame(tracker)) {}
}
