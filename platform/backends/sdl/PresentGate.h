#pragma once
// Decides whether a frame is drawn and shown at all. A paused game, a menu standing
// still and a kitchen between customers make the same draw list frame after frame;
// the window already shows it, so drawing it again would only burn the processor
// (and the window system's). A hidden or minimised window shows nothing, so it draws
// nothing; once shown again it needs its pixels back, as after an expose or a resize.
class PresentGate {
public:
    // The window's pixels may be gone (exposed, resized): the next frame is shown
    // even if it is unchanged.
    void AskRedraw() { redraw_ = true; }

    // `changed`: this frame's draw list differs from the last one shown.
    // `hidden`: the window is hidden or minimised.
    bool ShouldPresent(bool changed, bool hidden) {
        if (hidden) {
            redraw_ = true;  // whatever it shows when it comes back is stale
            return false;
        }
        const bool present = changed || redraw_;
        redraw_ = false;
        return present;
    }

private:
    bool redraw_ = true;  // a new window has shown nothing yet
};
