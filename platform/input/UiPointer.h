#pragma once
// Routes the pointer to UI buttons, once a frame in the input phase (before any
// behaviour ticks, and whatever the time scale). A press goes to the topmost
// press target under the pointer: an Image with raycastTarget or a Button,
// whichever draws last (UiWalk order). The press belongs to the nearest switched-on
// Button at or above that target; if that button is not interactable, or there
// is none, the press does nothing. Releasing over the same button clicks it;
// releasing elsewhere does not.
#include "platform/core/Math.h"
#include "platform/core/PointerFrame.h"
#include "platform/core/Ref.h"

class Button;

class UiPointer {
public:
    void Step(const PointerFrame& frame);

    // The button a press at `screen` (pixels) would go to, or null.
    static Button* ButtonAt(Vector2 screen);
    // Whether a press at `screen` lands on the UI (a button, or an image that takes
    // presses) rather than going through to the world behind it.
    static bool IsOverUi(Vector2 screen);

private:
    void Release();
    Ref<Button> pressed_;
};
