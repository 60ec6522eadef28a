#pragma once
// Hides its object (the vibration switch) on a device that cannot vibrate, so no
// player meets a switch that does nothing.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"

class HiddenWithoutVibration : public Behaviour {
public:
    static void Describe(FieldBuilder<HiddenWithoutVibration>&) {}

    void Awake() override;
};
