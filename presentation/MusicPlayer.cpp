#include "presentation/MusicPlayer.h"

#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"

void MusicPlayer::Awake() {
    gameObject()->DontDestroyOnLoad();
    RunState().musicPlayer = Ref<MusicPlayer>(this);
    aso = GetComponent<AudioSource>();

    if (!Prefs::HasKey(PrefKeys::kInited)) {
        Log::Write("Game is Inited!");
        // One transaction: "Inited" says the setup has run, so it must never
        // reach the disk without the switches (a kill in between would leave
        // sound and music off for good).
        Prefs::Batch firstLaunch;
        Prefs::SetInt(PrefKeys::kInited, 1);
        Prefs::SetInt(PrefKeys::kSoundState, 1);
        Prefs::SetInt(PrefKeys::kMusicState, 1);
    }
    RunState().globalSoundState = Prefs::GetInt(PrefKeys::kSoundState) == 1;
    if (Prefs::GetInt(PrefKeys::kMusicState) == 0) ToggleMusic();
    // Never written at the first launch: absent, the phone stays still.
    RunState().globalVibrationState = Prefs::GetInt(PrefKeys::kVibrationState) == 1;

    Log::Write("MusicPlayer Reporting: ");
    Log::Write(std::string("globalSoundState: ") + (RunState().globalSoundState ? "True" : "False"));
    Log::Write("globalMusicState: " + std::to_string(Prefs::GetInt(PrefKeys::kMusicState)));
}

void MusicPlayer::Start() { playSfx(main); }

void MusicPlayer::Update() {
    // A muted source still counts as playing, so muting never restarts the loop.
    if (aso && !aso->isPlaying()) playSfx(loop);
}

double MusicPlayer::NextTickDue() const { return aso ? aso->EndsAt() : kNever; }

void MusicPlayer::playSfx(const AudioClipRef& _clip) {
    if (!aso) return;
    aso->clip = _clip;
    aso->Play();
}

void MusicPlayer::ToggleMusic() {
    if (aso) aso->SetMute(!aso->mute);
}

void MusicPlayer::ToggleSound() { RunState().globalSoundState = !RunState().globalSoundState; }
