/*
 * Keeps the motor and the requested buzzes in the current Engine's state, so a new Engine starts
 * with no motor and an empty list.
 */
#include "platform/audio/Vibration.h"

#include "platform/audio/VibrationMotor.h"
#include "platform/core/Engine.h"

namespace {
// The current Engine's motor and what was asked of it.
struct VibrationOutput {
    VibrationMotor* motor = nullptr;
    std::vector<int> requests;
};

VibrationOutput& Output() { return Engine::Current().State<VibrationOutput>(); }
}  // namespace

void Vibration::SetMotor(VibrationMotor* motor) {
    Output().motor = motor;
    Output().requests.clear();
}

bool Vibration::CanVibrate() {
    const VibrationOutput& out = Output();
    return out.motor && out.motor->CanVibrate();
}

void Vibration::Vibrate(int milliseconds) {
    VibrationOutput& out = Output();
    out.requests.push_back(milliseconds);
    if (out.motor && out.motor->CanVibrate()) out.motor->Vibrate(milliseconds);
}

// Refers to the live list: a later Vibrate adds to it and SetMotor empties it.
const std::vector<int>& Vibration::Requests() { return Output().requests; }
