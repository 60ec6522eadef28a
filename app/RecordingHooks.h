#pragma once
// Writes what reached the game from the backend to a recording (Recorder): each
// frame's pointer reading, before the frame runs, and the player leaving the
// game or pressing back, before the game answers them.
#include "app/Recorder.h"
#include "platform/loop/FrameHooks.h"

class RecordingHooks : public FrameHooks {
public:
    // Null: nothing is recorded.
    void RecordTo(Recorder* recorder) { recorder_ = recorder; }

    void FocusLost() override {
        if (recorder_) recorder_->Command("focus-lost");
    }
    void BackPressed() override {
        if (recorder_) recorder_->Command("back");
    }
    void PointerRead(const PointerFrame& reading) override {
        if (recorder_) recorder_->Frame(reading);
    }
    // A window sleeps through frames with nothing due; a replay runs them.
    void QuietFramesPassed(int count) override {
        if (recorder_) recorder_->QuietFrames(count);
    }

private:
    Recorder* recorder_ = nullptr;
};
