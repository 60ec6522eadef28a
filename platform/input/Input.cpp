/*
 * Answers the game's pointer questions from the current World's PointerFrame, looked up again on
 * each call.
 */
#include "platform/input/Input.h"

#include "platform/core/World.h"

namespace {
const PointerFrame& Now() { return World::Current().Pointer(); }
}  // namespace

int Input::TouchCount() { return Now().touchCount; }

Touch Input::GetTouch(int index) {
    // A touch lifted this frame is still reported once, as Ended.
    bool present = Now().touchCount > 0 || Now().firstTouchPhase == TouchPhase::Ended;
    // With nothing to report the result is a default Touch, whose Stationary phase looks the same
    // as a resting finger.
    if (index != 0 || !present) return {};
    return {Now().firstTouchPhase, Now().firstTouchPosition};
}

bool Input::GetMouseButton(int button) { return button == 0 && Now().primaryHeld; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && Now().primaryWentDown; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Now().primaryWentUp; }
Vector2 Input::MousePosition() { return Now().pointerPosition; }
