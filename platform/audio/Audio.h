#pragma once
// The sound output the engine talks to. The backend sets its device at start-up
// (and clears it before the device goes away); until then a silent device answers.
#include "platform/audio/AudioDevice.h"

class Audio {
public:
    // Not owned. Null goes back to the silent device. A new device is told the
    // listener's volume at once.
    static void SetDevice(AudioDevice* device);
    static AudioDevice& Device();
};
