#pragma once
// The contract a backend fills when its device can buzz: a phone's motor through
// the web page's Vibration API. The engine's Vibration service calls it.
class VibrationMotor {
public:
    virtual ~VibrationMotor() = default;
    // False where the device has no motor or the browser gives no way to it.
    virtual bool CanVibrate() const = 0;
    // One buzz of `milliseconds`; a later one cuts it short.
    virtual void Vibrate(int milliseconds) = 0;
};
