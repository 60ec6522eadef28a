#pragma once
// Translates SDL's events into the engine's pointer readings. Mouse button 1 is the
// primary button, mouse motion moves the pointer, and SDL finger events are touches.
// SDL can fake each kind from the other; both fakes are switched off at Open and any
// mouse event still marked as coming from touch is dropped, so nothing counts twice.
#include <cstdint>
#include <map>

#include "platform/backends/sdl/SdlHandles.h"
#include "platform/input/PointerTracker.h"

class SdlEventPump {
public:
    // Turns off SDL's synthetic mouse-from-touch and touch-from-mouse events;
    // must run before the video subsystem starts.
    static void SwitchOffSyntheticEvents();

    // Reads every pending event. `window` gives the point-to-pixel scale for mouse
    // positions (owned by the backend). Returns false once quitting was asked for.
    bool Pump(SDL_Window* window, int drawableW, int drawableH, PointerTracker& tracker);
    bool FocusLostSinceLastCall();
    // True once after the player pressed Escape or a phone's back key.
    bool BackPressedSinceLastCall();
    // True once after the window was resized, re-shown or otherwise may have lost its pixels.
    bool RedrawNeededSinceLastCall();
    // True once after the graphics device was reset and every texture is gone.
    bool TexturesLostSinceLastCall();

private:
    void OnFocusLost(PointerTracker& tracker);

    bool focusLost_ = false;
    bool backPressed_ = false;
    bool redrawNeeded_ = false;
    bool texturesLost_ = false;
    bool mouseHeld_ = false;
    Vector2 mousePosition_;
    std::map<int64_t, Vector2> fingers_;  // touches down, at their last position
};
