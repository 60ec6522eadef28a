/*
 * Passes an effect's id to the run's player as an int.
 */
#include "common/SoundEffect.h"

#include "common/GameState.h"

void PlaySfx(Sfx effect) {
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(static_cast<int>(effect));
}
