/*
 * Registers itself in the run state on creation and plays clips by their index through its audio
 * source.
 */
#include "presentation/SfxPlayer.h"

#include "common/GameState.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

void SfxPlayer::Awake() {
    RunState().sfxPlayer = Ref<SfxPlayer>(this);
    aso = GetComponent<AudioSource>();
    gameObject()->DontDestroyOnLoad();
}

void SfxPlayer::PlaySfx(int sfxID) {
    if (!RunState().globalSoundState || !aso) return;
    // With 16 clips the ids 0 to 15 play; others are ignored.
    if (sfxID < 0 || sfxID >= static_cast<int>(availableAudioclips.size())) return;
    aso->PlayOneShot(availableAudioclips[sfxID]);
}
