#pragma once
// Turns a backend's raw pointer events into the per-frame readings. Both backends
// feed it: SDL from its events, the headless runner from the script. Call the
// event functions as events arrive, then NextFrame() once at the start of a frame.
#include <cstdint>
#include <vector>

#include "platform/core/PointerFrame.h"

class PointerTracker {
public:
    void MouseDown(Vector2 position);
    void MouseUp(Vector2 position);
    void MouseMove(Vector2 position);

    // `finger` is any stable id the backend gives a touch.
    void TouchDown(int64_t finger, Vector2 position);
    void TouchMove(int64_t finger, Vector2 position);
    void TouchUp(int64_t finger, Vector2 position);

    // The readings for the frame that starts now.
    PointerFrame NextFrame();

private:
    struct Touch {
        int64_t finger;
        Vector2 position;
        bool began;  // has not been seen by a frame yet
        bool moved;  // moved since the previous frame
        bool ended;  // lifted; reported once as Ended, then dropped
    };
    std::vector<Touch> touches_;
    bool mouseHeld_ = false;
    bool mouseWentDown_ = false;
    bool mouseWentUp_ = false;
    bool wasPrimaryHeld_ = false;
    Vector2 pointer_;
};
