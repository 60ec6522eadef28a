#pragma once
// The browser backend. Implements the Backend contract: the page's canvas
// (WebCanvas), its pointer events (touch and mouse, one finger as the primary
// pointer) and the back key, the page being hidden (which counts as the player
// leaving the game), Web Audio (WebAudioDevice), the Vibration API
// (WebVibrationMotor), localStorage (WebPrefStore) and
// the page's clock (WebClock). The page runs the frames (WebAnimationFrames).
#include <string>

#include "platform/backends/web/WebAudioDevice.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/backends/web/WebClock.h"
#include "platform/backends/web/WebPrefStore.h"
#include "platform/backends/web/WebVibrationMotor.h"
#include "platform/core/DrawList.h"
#include "platform/input/PointerTracker.h"
#include "platform/loop/Backend.h"

class WebBackend : public Backend {
public:
    // The page gives the canvas, the sound and the storage; there is nothing to open.
    bool Open(std::string&) override { return true; }
    void Close() override {}

    // Feeds the pointer events that came since the last call to `tracker`, then
    // reads the canvas size. The page is never closed from inside: always true.
    bool PumpEvents(PointerTracker& tracker) override;
    // True once after the page was hidden (the game pauses then).
    bool FocusLostSinceLastCall() override;
    // True once after the back key (Escape) was pressed.
    bool BackPressedSinceLastCall() override;

    // The canvas size in device pixels; a change redraws the next frame in full.
    void ReadCanvasSize();
    int DrawableWidth() const override { return width_; }
    int DrawableHeight() const override { return height_; }

    // Draws the frame unless the canvas shows it already; true when it drew.
    bool Present(const World& world) override;
    // The page's own test takes its screenshots: the program has none to give.
    bool SaveScreenshot(const std::string& pngPath, std::string& error) override;

    AudioDevice* Audio() override { return &audio_; }
    VibrationMotor* Motor() override { return &motor_; }
    PrefStore* Store() override { return &store_; }
    FrameClock& Clock() override { return clock_; }

private:
    WebPrefStore store_;
    WebCanvas canvas_;
    WebAudioDevice audio_;
    WebVibrationMotor motor_;
    WebClock clock_;
    int width_ = 0, height_ = 0;
    bool backPressed_ = false;
};
