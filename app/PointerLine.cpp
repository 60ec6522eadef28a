/*
 * Converts between a frame's pointer reading, the four state words and calls on the driver. The
 * recorder turns a reading into a line; applying that line to a driver sets up the same state
 * again. No frame runs here, so the caller runs one afterwards.
 */
#include "app/PointerLine.h"

std::optional<PointerState> PointerStateNamed(const std::string& word) {
    if (word == "down") return PointerState::Down;
    if (word == "press") return PointerState::Press;
    if (word == "up") return PointerState::Up;
    if (word == "tap") return PointerState::Tap;
    return std::nullopt;
}

const char* PointerStateName(PointerState state) {
    switch (state) {
        case PointerState::Down: return "down";
        case PointerState::Press: return "press";
        case PointerState::Up: return "up";
        case PointerState::Tap: return "tap";
    }
    return "up";
}

void ApplyPointerLine(PointerDriver& driver, const PointerLine& line) {
    switch (line.state) {
        case PointerState::Down:
            // A second press would lift and press again, so a held pointer is just moved.
            if (driver.held()) driver.MoveWithoutFrame(line.screen);
            else driver.Down(line.screen);
            break;
        case PointerState::Press: driver.Down(line.screen); break;
        case PointerState::Up:
            // Moved first, so the release lands where the frame says.
            driver.MoveWithoutFrame(line.screen);
            if (driver.held()) driver.Up();
            break;
        case PointerState::Tap:
            driver.Down(line.screen);
            driver.Up();
            break;
    }
}

PointerLine PointerLineFor(const PointerFrame& r) {
    PointerState state = PointerState::Up;
    // Held and gone down in one frame is a new press, even if the pointer was held before. Gone
    // down but no longer held means it was lifted within the frame: a tap.
    if (r.primaryHeld) state = r.primaryWentDown ? PointerState::Press : PointerState::Down;
    else if (r.primaryWentDown) state = PointerState::Tap;
    // A finger's position is its own; the pointer only follows it.
    const Vector2 screen = IsTouchReading(r) ? r.firstTouchPosition : r.pointerPosition;
    return {screen, state};
}

bool IsTouchReading(const PointerFrame& r) {
    // The phase catches the frame in which the last finger lifts, when the count may already be 0.
    return r.touchCount > 0 || r.firstTouchPhase != TouchPhase::Stationary;
}

bool SameReading(const PointerFrame& a, const PointerFrame& b) {
    return a.touchCount == b.touchCount && a.firstTouchPhase == b.firstTouchPhase &&
           a.firstTouchPosition == b.firstTouchPosition && a.primaryHeld == b.primaryHeld &&
           a.primaryWentDown == b.primaryWentDown && a.primaryWentUp == b.primaryWentUp &&
           a.pointerPosition == b.pointerPosition;
}
