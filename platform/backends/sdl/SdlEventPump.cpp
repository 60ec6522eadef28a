/*
 * Drains SDL's event queue once per Pump call, sending mouse and finger events to a PointerTracker
 * in drawable pixels and turning window, key and renderer events into flags. A flag stays set
 * across calls until its SinceLastCall method reads and clears it, so several such events between
 * two reads count as one. The held mouse button and the fingers down are remembered with their
 * last positions, which lets a loss of focus release them all.
 */
#include "platform/backends/sdl/SdlEventPump.h"

#include "platform/backends/sdl/DrawLayout.h"

void SdlEventPump::SwitchOffSyntheticEvents() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

bool SdlEventPump::Pump(SDL_Window* window, int drawableW, int drawableH, PointerTracker& tracker) {
    int windowW = 0, windowH = 0;
    SDL_GetWindowSize(window, &windowW, &windowH);
    auto mouseAt = [&](int x, int y) {
        return DrawLayout::WindowToDrawable(static_cast<float>(x), static_cast<float>(y), windowW, windowH, drawableW,
                                            drawableH);
    };
    // SDL gives finger positions as shares of the window from 0 to 1, not in points like the
    // mouse: x = 0.5 on a drawable 1080 pixels wide is pixel 540.
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) { return Vector2(f.x * drawableW, f.y * drawableH); };
    bool running = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            // The loop goes on after a quit, so the events queued behind it are still handled.
            case SDL_QUIT: running = false; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
                // Minimised counts as switching away, even where focus stays. Hidden does not:
                // SDL itself hides and re-shows the window while it tries renderers.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    OnFocusLost(tracker);
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
                    redrawNeeded_ = true;
                break;
            // Here only what was drawn into target textures is lost, so a redraw will do; a device
            // reset takes the textures themselves and has its own flag.
            case SDL_RENDER_TARGETS_RESET: redrawNeeded_ = true; break;
            case SDL_RENDER_DEVICE_RESET: texturesLost_ = true; break;
            case SDL_APP_WILLENTERBACKGROUND: OnFocusLost(tracker); break;
            case SDL_KEYDOWN:
                // Holding the key down sends repeats, which are skipped so that one press counts
                // once.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    backPressed_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                // The position is kept as well as passed on, because OnFocusLost needs a place for
                // the release it makes up.
                mousePosition_ = mouseAt(e.button.x, e.button.y);
                mouseHeld_ = e.type == SDL_MOUSEBUTTONDOWN;
                if (mouseHeld_) tracker.MouseDown(mousePosition_);
                else tracker.MouseUp(mousePosition_);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                mousePosition_ = mouseAt(e.motion.x, e.motion.y);
                tracker.MouseMove(mousePosition_);
                break;
            case SDL_FINGERDOWN:
                fingers_[e.tfinger.fingerId] = fingerAt(e.tfinger);
                tracker.TouchDown(e.tfinger.fingerId, fingerAt(e.tfinger));
                break;
            case SDL_FINGERMOTION:
                // Only a finger known to be down is updated: plain indexing would add back one
                // that OnFocusLost has already ended, and the next focus loss would release it
                // again.
                if (fingers_.count(e.tfinger.fingerId)) fingers_[e.tfinger.fingerId] = fingerAt(e.tfinger);
                tracker.TouchMove(e.tfinger.fingerId, fingerAt(e.tfinger));
                break;
            case SDL_FINGERUP:
                fingers_.erase(e.tfinger.fingerId);
                tracker.TouchUp(e.tfinger.fingerId, fingerAt(e.tfinger));
                break;
            default: break;
        }
    }
    return running;
}

// A press that was down when the window lost focus will never see its release:
// end it here, so the game does not keep dragging a plate nobody holds.
void SdlEventPump::OnFocusLost(PointerTracker& tracker) {
    focusLost_ = true;
    if (mouseHeld_) tracker.MouseUp(mousePosition_);
    // Minimising can bring a focus loss event too, so the held state is cleared to keep the second
    // call from releasing the same press twice.
    mouseHeld_ = false;
    for (const auto& [finger, position] : fingers_) tracker.TouchUp(finger, position);
    fingers_.clear();
}

bool SdlEventPump::FocusLostSinceLastCall() {
    bool lost = focusLost_;
    focusLost_ = false;
    return lost;
}

bool SdlEventPump::BackPressedSinceLastCall() {
    bool pressed = backPressed_;
    backPressed_ = false;
    return pressed;
}

bool SdlEventPump::RedrawNeededSinceLastCall() {
    bool needed = redrawNeeded_;
    redrawNeeded_ = false;
    return needed;
}

bool SdlEventPump::TexturesLostSinceLastCall() {
    bool lost = texturesLost_;
    texturesLost_ = false;
    return lost;
}
