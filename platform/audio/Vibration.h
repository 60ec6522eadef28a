#pragma once
// Short buzzes that tell the player something happened without a look or a
// sound. The backend sets its motor at start-up; without one (the desktop
// window) nothing buzzes and the device counts as one that cannot vibrate.
// Every request is written down either way, so tests and the headless runner
// can read what the game asked for.
#include <vector>

class VibrationMotor;

class Vibration {
public:
    // Not owned; it must outlive its use. Null: no motor. Forgets the requests so far.
    static void SetMotor(VibrationMotor* motor);
    static bool CanVibrate();
    // Written down, and handed to the motor when there is one that can vibrate.
    static void Vibrate(int milliseconds);
    // This engine's requests so far, in milliseconds, oldest first.
    static const std::vector<int>& Requests();
};
