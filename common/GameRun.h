#pragma once
// What outlives a single game for the whole run of the program: the sound
// switches and the two players that survive scene loads.
#include "common/MusicSwitch.h"
#include "common/SfxOutput.h"
#include "platform/core/Ref.h"

class GameRun {
public:
    // Sound effects on; false until the music player is created.
    bool globalSoundState = false;
    // A short buzz on a refused order, a burnt item and a win; false until the
    // music player reads "VibrationState" (the vibration switch flips it too).
    bool globalVibrationState = false;

    Ref<MusicSwitch> musicPlayer;
    Ref<SfxOutput> sfxPlayer;
};
