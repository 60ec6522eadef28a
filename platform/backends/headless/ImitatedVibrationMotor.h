#pragma once
// The headless backend plays a phone that can vibrate, so the vibration switch
// shows in tests and scripts; it buzzes nothing (the Vibration service writes
// every request down).
#include "platform/audio/VibrationMotor.h"

class ImitatedVibrationMotor : public VibrationMotor {
public:
    bool CanVibrate() const override { return canVibrate; }
    void Vibrate(int) override {}

    // False plays a device without a motor.
    bool canVibrate = true;
};
