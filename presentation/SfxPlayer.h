#pragma once
// The sound-effect player that lives for the whole run. Every effect in the game
// is played through PlaySfx(Sfx) (common/SoundEffect.h), which names the ids
// and says when each is heard.
#include <vector>

#include "common/SfxOutput.h"
#include "platform/core/AudioClipRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class AudioSource;

class SfxPlayer : public Behaviour, public SfxOutput {
public:
    std::vector<AudioClipRef> availableAudioclips;  // one clip per id above

    static void Describe(FieldBuilder<SfxPlayer>& f) {
        f.Field("availableAudioclips", &SfxPlayer::availableAudioclips);
    }

    void Awake() override;

    // Plays the effect over whatever plays already, while effects are switched on.
    void PlaySfx(int sfxID) override;

private:
    Ref<AudioSource> aso;
};
