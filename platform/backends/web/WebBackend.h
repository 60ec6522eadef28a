#pragma once
// The browser backend: the page's canvas, its pointer events (touch and mouse,
// one finger as the primary pointer), Web Audio and the page being hidden. The
// preference store is WebPrefStore, made before the engine starts.
#include "platform/backends/web/WebAudioDevice.h"
#include "platform/backends/web/WebCanvas.h"
#include "platform/core/DrawList.h"
#include "platform/input/PointerTracker.h"

class WebBackend {
public:
    // Feeds the pointer events that came since the last call to `tracker`.
    void PumpEvents(PointerTracker& tracker);
    // True once after the page was hidden (the game pauses then).
    bool HiddenSinceLastCall();
    // True once after the back key (Escape) was pressed.
    bool BackPressedSinceLastCall();

    // The canvas size in device pixels; a change redraws the next frame in full.
    void ReadCanvasSize();
    int DrawableWidth() const { return width_; }
    int DrawableHeight() const { return height_; }

    // Draws `list` unless the canvas shows it already; true when it drew.
    bool Present(const DrawList& list) { return canvas_.Present(list); }

    AudioDevice* Audio() { return &audio_; }

private:
    WebCanvas canvas_;
    WebAudioDevice audio_;
    int width_ = 0, height_ = 0;
    bool backPressed_ = false;
};
