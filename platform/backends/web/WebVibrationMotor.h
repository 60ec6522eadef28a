#pragma once
// The phone's motor through the page's Vibration API (navigator.vibrate). The
// page answers whether it can vibrate once: browsers without the API (and
// screens without touch, where it buzzes nothing) say no.
#include "platform/audio/VibrationMotor.h"

class WebVibrationMotor : public VibrationMotor {
public:
    bool CanVibrate() const override;
    void Vibrate(int milliseconds) override;

private:
    mutable int canVibrate_ = -1;  // -1 until the page was asked
};
