#pragma once
// The pointer readings of the current frame, as the game reads them.
#include "platform/core/PointerFrame.h"

struct Touch {
    TouchPhase phase = TouchPhase::Stationary;
    Vector2 position;
};

class Input {
public:
    static int TouchCount();
    static Touch GetTouch(int index);            // only index 0 (the first touch) is tracked
    static bool GetMouseButton(int button);      // primary held (button 0)
    static bool GetMouseButtonDown(int button);  // primary went down this frame (button 0)
    static bool GetMouseButtonUp(int button);    // primary came up this frame (button 0)
    static Vector2 MousePosition();              // pointer position, pixels from top-left
};
