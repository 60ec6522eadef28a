#pragma once
// The desktop backend: a window, an SDL renderer, the system fonts, mouse and touch
// input and sound. The game sees only this header, which names no SDL
// type, so code outside platform/ can hold a backend without SDL's headers.
//
// Implements the Backend contract: Open/Close, PumpEvents (pointer readings,
// quit, focus loss, the back key), Present (draws a DrawList), SaveScreenshot
// (PNG of the last frame), Audio (an AudioDevice, silent when there is no sound
// device), the store it is given, and a clock on real time (SdlClock).
#include <memory>
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/core/DrawList.h"
#include "platform/input/PointerTracker.h"
#include "platform/loop/Backend.h"

struct SdlOptions {
    int width = 540, height = 900;  // window size in points; portrait like a phone
    // Instead, size the window from the display: portrait, as large as its usable area fits.
    bool fitDisplay = false;
    // Neither: the accelerated renderer unless it draws on the processor or is slower
    // than the software one (RendererChoice).
    bool softwareRenderer = false;     // SDL's software renderer
    bool acceleratedRenderer = false;  // the accelerated renderer whatever it is
    std::string title = "Bistro Rush";
    // Frames keep the game's frame rate; off, they come as fast as they can (a scripted run).
    bool paced = true;
};

class SdlBackend : public Backend {
public:
    // Opens with `options`; `store` null: the engine's own memory store.
    explicit SdlBackend(const SdlOptions& options = {}, std::unique_ptr<PrefStore> store = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window, renderer, fonts and audio. On failure returns false with
    // `error` set to one line that says what to do about it.
    bool Open(std::string& error) override { return Open(options_, error); }
    bool Open(const SdlOptions& options, std::string& error);
    void Close() override;

    // Feeds every pending event to `tracker`; false once the window was closed.
    bool PumpEvents(PointerTracker& tracker) override;
    // True once after the window lost input focus (the game pauses then).
    bool FocusLostSinceLastCall() override;
    // True once after Escape or the back key was pressed.
    bool BackPressedSinceLastCall() override;

    // The screen size the game works in: drawable pixels, more than the window's
    // points on a high-DPI screen.
    int DrawableWidth() const override;
    int DrawableHeight() const override;

    // Draws `list` and shows it; nothing when it is the frame already shown or the
    // window is hidden or minimised. True when it drew.
    bool Present(const DrawList& list);
    bool Present(const World& world) override;
    // The window's pixels are gone, as after an expose: the next Present draws all of them.
    void RedrawAll();
    // Writes the last presented frame as a PNG file.
    bool SaveScreenshot(const std::string& pngPath, std::string& error) override;

    // Never null; a silent device when there is no sound device (or no window yet).
    AudioDevice* Audio() override;
    PrefStore* Store() override { return store_.get(); }
    FrameClock& Clock() override;

private:
    struct Parts;
    SdlOptions options_;
    std::unique_ptr<PrefStore> store_;
    std::unique_ptr<Parts> parts_;
};
