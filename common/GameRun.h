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
    // Nothing changes it; kept for the settings a later version may offer.
    bool globalVibrationState = false;

    Ref<MusicSwitch> musicPlayer;
    Ref<SfxOutput> sfxPlayer;
};
