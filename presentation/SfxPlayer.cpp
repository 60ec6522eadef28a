#include "presentation/SfxPlayer.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "presentation/MusicPlayer.h"

void SfxPlayer::Awake() {
    instance = this;
    aso = GetComponent<AudioSource>();
    gameObject()->DontDestroyOnLoad();
}

void SfxPlayer::PlaySfx(int sfxID) {
    if (!MusicPlayer::globalSoundState || !aso) return;
    if (sfxID < 0 || sfxID >= static_cast<int>(availableAudioclips.size())) return;
    aso->PlayOneShot(availableAudioclips[sfxID]);
}
