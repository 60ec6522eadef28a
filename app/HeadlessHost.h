#pragma once
// Frames without a window: a fixed 1/60 s step, pointer readings from the script.
#include "app/Recorder.h"
#include "app/ScriptRunner.h"
#include "platform/core/World.h"

class HeadlessHost : public FrameHost {
public:
    explicit HeadlessHost(World& world) : world_(world) {}
    bool RunFrame(PointerTracker& tracker) override {
        const PointerFrame reading = tracker.NextFrame();
        if (recorder_) recorder_->Frame(reading);
        world_.SetPointer(reading);
        world_.Step(1.0f / 60);
        return true;
    }
    bool Screenshot(const std::string&, std::string& error) override {
        error = "screenshot needs a window: run without --headless (SDL_VIDEODRIVER=offscreen works without a display)";
        return false;
    }
    PointerTracker& Tracker() { return tracker_; }
    // Writes every frame's pointer to `recorder` (null: none), before the frame runs.
    void RecordTo(Recorder* recorder) { recorder_ = recorder; }

private:
    World& world_;
    PointerTracker tracker_;
    Recorder* recorder_ = nullptr;
};
