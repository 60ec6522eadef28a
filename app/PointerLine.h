#pragma once
// One frame of the pointer written out exactly, as the script command
// `pointer X Y STATE`: where the pointer is in screen pixels, and whether it is
// held. A recording writes one for every frame in which the pointer did
// something; the runner plays it back. STATE is
//   down   held this frame (pressed now if it was not held)
//   press  pressed anew this frame, even if it was held (lifted and pressed again)
//   up     not held (lifted now if it was held); a free mouse just moves
//   tap    pressed and lifted within this frame
#include <optional>
#include <string>

#include "app/PointerDriver.h"
#include "platform/core/PointerFrame.h"

enum class PointerState { Down, Press, Up, Tap };

struct PointerLine {
    Vector2 screen;
    PointerState state = PointerState::Up;
};

// "down", "press", "up", "tap"; empty for any other word.
std::optional<PointerState> PointerStateNamed(const std::string& word);
const char* PointerStateName(PointerState state);

// Sets the driver's pointer as the line says, without a frame; the frame that
// follows reads it.
void ApplyPointerLine(PointerDriver& driver, const PointerLine& line);

// The line that gives the frame's reading, for a driver in the state the
// previous lines left it in.
PointerLine PointerLineFor(const PointerFrame& reading);

// Whether the reading came from a finger: one is down, or one began or ended.
bool IsTouchReading(const PointerFrame& reading);

// The two readings are the same in every value the game reads.
bool SameReading(const PointerFrame& a, const PointerFrame& b);
