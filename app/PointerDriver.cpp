/*
 * Turns presses, moves and releases into tracker events for the chosen device, then asks the owner
 * for frames. Calls that only set state can be combined before one frame.
 */
#include "app/PointerDriver.h"

#include "platform/render/Camera.h"

std::optional<Vector2> PointerDriver::ScreenOf(Vector3 world) {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    Vector3 s = camera->WorldToScreenPoint(world);
    return Vector2{s.x, s.y};
}

void PointerDriver::UseTouch(bool touch) {
    // Up picks the device by touch_, so it must run before the switch.
    if (held_) Up();
    touch_ = touch;
}

void PointerDriver::Down(Vector2 screen) {
    // The old press ends at its own position, before position_ changes.
    if (held_) Up();
    position_ = screen;
    held_ = true;
    if (touch_) tracker_.TouchDown(kFinger, screen);
    else tracker_.MouseDown(screen);
}

void PointerDriver::Up() {
    held_ = false;
    if (touch_) tracker_.TouchUp(kFinger, position_);
    else tracker_.MouseUp(position_);
}

void PointerDriver::MoveWithoutFrame(Vector2 screen) {
    position_ = screen;
    if (touch_) tracker_.TouchMove(kFinger, screen);
    else tracker_.MouseMove(screen);
}

bool PointerDriver::Press(Vector2 screen) {
    Down(screen);
    return stepFrame_();
}

bool PointerDriver::MoveTo(Vector2 screen, int frames) {
    Vector2 from = position_;
    for (int i = 1; i <= frames; ++i) {
        // From x 100 to 400 in 3 frames this gives 200, 300, 400. With 0 frames nothing moves.
        MoveWithoutFrame(from + (screen - from) * (static_cast<float>(i) / frames));
        if (!stepFrame_()) return false;
    }
    return true;
}

bool PointerDriver::Release() {
    Up();
    return stepFrame_();
}

bool PointerDriver::Tap(Vector2 screen) { return Press(screen) && Release(); }

bool PointerDriver::Drag(Vector2 from, Vector2 to, int frames) {
    return Press(from) && MoveTo(to, frames) && Release();
}
