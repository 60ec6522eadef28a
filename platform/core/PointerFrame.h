#pragma once
// The pointer readings the game sees, one consistent set per frame.
#include "platform/core/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerFrame {
    int touchCount = 0;  // touches currently down
    TouchPhase firstTouchPhase = TouchPhase::Stationary;
    Vector2 firstTouchPosition;    // pixels from the top-left corner
    bool primaryHeld = false;      // mouse button 0, or any touch down
    bool primaryWentDown = false;  // only in the frame the primary went down
    bool primaryWentUp = false;    // only in the frame the primary came up
    Vector2 pointerPosition;       // mouse, or first touch; keeps the last position after release
};
