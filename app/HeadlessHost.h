#pragma once
// Frames without a window: a fixed 1/60 s step, pointer readings from the script.
#include "app/ScriptRunner.h"
#include "platform/core/World.h"

class HeadlessHost : public FrameHost {
public:
    explicit HeadlessHost(World& world) : world_(world) {}
    bool RunFrame(PointerTracker& tracker) override {
        world_.SetPointer(tracker.NextFrame());
        world_.Step(1.0f / 60);
        return true;
    }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "screenshot needs a window: run without --headless (SDL_VIDEODRIVER=offscreen works without a display)";
        return false;
    }
    PointerTracker& Tracker() { return tracker_; }

private:
    World& world_;
    PointerTracker tracker_;
};
