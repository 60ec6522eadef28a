/*
 * Switches its own object off on creation when the device reports no vibration.
 */
#include "presentation/HiddenWithoutVibration.h"

#include "platform/audio/Vibration.h"
#include "platform/core/GameObject.h"

void HiddenWithoutVibration::Awake() {
    if (!Vibration::CanVibrate()) gameObject()->SetActive(false);
}
