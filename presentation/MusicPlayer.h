#pragma once
// The music player that lives for the whole run (object tagged "MusicPlayer"):
// the opening piece, then the loop piece over and over. It also runs the
// first-launch setup of the sound and music switches and sets the run's
// sound-effect switch (RunState().globalSoundState) every effect checks.
#include "common/MusicSwitch.h"
#include "platform/core/AudioClipRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class AudioSource;

class MusicPlayer : public Behaviour, public MusicSwitch {
public:
    AudioClipRef main;  // the opening piece, played once
    AudioClipRef loop;  // played whenever nothing else is playing

    static void Describe(FieldBuilder<MusicPlayer>& f) {
        f.Field("main", &MusicPlayer::main).Field("loop", &MusicPlayer::loop);
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    // Its tick only starts the loop piece once the piece playing has ended.
    double NextTickDue() const override;

    // Starts `_clip` from the beginning on the music source.
    void playSfx(const AudioClipRef& _clip);
    // Mutes or unmutes the music; it goes on playing either way.
    void ToggleMusic() override;
    void ToggleSound();

private:
    Ref<AudioSource> aso;
};
