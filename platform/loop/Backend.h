#pragma once
// The contract every backend fills, so that one frame loop (FrameLoop) runs the
// game without a window (backends/headless), in a window (backends/sdl) and in a
// browser page (backends/web).
#include <string>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/VibrationMotor.h"
#include "platform/input/PointerTracker.h"
#include "platform/loop/FrameClock.h"
#include "platform/prefs/PrefStore.h"

class World;

class Backend {
public:
    virtual ~Backend() = default;

    // Opens what the game is shown and heard on. False with `error` set to one
    // line that says what to do about it.
    virtual bool Open(std::string& error) = 0;
    virtual void Close() = 0;

    // Feeds the input that came since the last call to `tracker`; false once the
    // player closed the game.
    virtual bool PumpEvents(PointerTracker& tracker) = 0;
    // True once after the player left the game (the window lost focus, the page
    // was hidden): the game pauses then.
    virtual bool FocusLostSinceLastCall() = 0;
    // True once after Escape or a phone's back key was pressed.
    virtual bool BackPressedSinceLastCall() = 0;

    // The screen size the game lays out for, in pixels.
    virtual int DrawableWidth() const = 0;
    virtual int DrawableHeight() const = 0;

    // Shows the frame `world` just stepped. Its draw list is built when the
    // backend reads it, so a backend that shows nothing builds none. True when it drew.
    virtual bool Present(const World& world) = 0;
    // Writes the last frame shown as a PNG file.
    virtual bool SaveScreenshot(const std::string& pngPath, std::string& error) = 0;

    // Never null.
    virtual AudioDevice* Audio() = 0;
    // The device's vibration motor; null where there is none.
    virtual VibrationMotor* Motor() { return nullptr; }
    // Where settings and progress are kept; null: the engine's own memory store.
    virtual PrefStore* Store() = 0;
    virtual FrameClock& Clock() = 0;
};
