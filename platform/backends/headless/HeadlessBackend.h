#pragma once
// The backend without a window, for tests and the automation runner. Implements:
// a fixed 1/60 s step that never waits (FixedStepClock); input injected by
// whoever drives the frames (a script or a test feeds the pointer tracker; the
// runner's `back` and `focus-lost` act at once); sound calls recorded
// (RecordingAudioDevice); a phone's vibration motor imitated
// (ImitatedVibrationMotor); and the frame it is shown kept as the world's draw
// list, which is built only when someone reads it, so a run nobody looks at
// builds no picture. It never fails to open.
#include <memory>
#include <string>

#include "platform/backends/headless/FixedStepClock.h"
#include "platform/backends/headless/ImitatedVibrationMotor.h"
#include "platform/backends/headless/RecordingAudioDevice.h"
#include "platform/core/DrawList.h"
#include "platform/loop/Backend.h"

class HeadlessBackend : public Backend {
public:
    // A screen of `width` x `height` pixels; `store` null: the engine's own memory store.
    HeadlessBackend(int width, int height, std::unique_ptr<PrefStore> store = nullptr);

    bool Open(std::string&) override { return true; }
    void Close() override {}

    bool PumpEvents(PointerTracker&) override { return true; }
    bool FocusLostSinceLastCall() override { return false; }
    bool BackPressedSinceLastCall() override { return false; }

    int DrawableWidth() const override { return width_; }
    int DrawableHeight() const override { return height_; }

    // Keeps the frame; draws nothing.
    bool Present(const World& world) override;
    bool SaveScreenshot(const std::string& pngPath, std::string& error) override;
    // The last frame presented (built now if nobody read it yet; its world must
    // still be there); empty before the first.
    const DrawList& LastFrame() const;
    int FramesPresented() const { return framesPresented_; }

    AudioDevice* Audio() override { return &audio_; }
    RecordingAudioDevice& RecordedAudio() { return audio_; }
    VibrationMotor* Motor() override { return &motor_; }
    PrefStore* Store() override { return store_.get(); }
    FrameClock& Clock() override { return clock_; }

private:
    int width_, height_;
    std::unique_ptr<PrefStore> store_;
    RecordingAudioDevice audio_;
    ImitatedVibrationMotor motor_;
    FixedStepClock clock_;
    const World* shown_ = nullptr;
    int framesPresented_ = 0;
    DrawList nothingShown_;
};
