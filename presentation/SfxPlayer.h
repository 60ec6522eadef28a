#pragma once
// The sound-effect player that lives for the whole run. Every effect in the game
// is played through RunState().sfxPlayer->PlaySfx(id); the ids are:
//    0 a navigation, pause or resume button; a career level chosen
//    1 a dish or drink refused; a plate thrown away; a purchase refused
//    2 a customer pays; a coin pack added; a shop item bought
//    3 a flying reward coin arrives
//    4 the happy-customer effect; the tutorial's end panel
//    5 an ingredient, drink or candy taken from its dispenser
//    6 a career game out of time short of its target
//    7 a career level passed; the free-play goal reached
//    8 2 s after a career time-out
//    9 a raw drink starts brewing
//   10 a raw ingredient starts cooking
//   11 the ingredient on the grill is cooked
//   12 the ingredient on the grill burns
//   13 part of an order accepted (dish with the drink still due, a drink, a candy)
//   14 an ingredient thrown into the trash bin
#include <vector>

#include "platform/core/AudioClipRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class AudioSource;

class SfxPlayer : public Behaviour {
public:
    std::vector<AudioClipRef> availableAudioclips;  // one clip per id above

    static void Describe(FieldBuilder<SfxPlayer>& f) {
        f.Field("availableAudioclips", &SfxPlayer::availableAudioclips);
    }

    void Awake() override;

    // Plays the effect over whatever plays already, while effects are switched on.
    void PlaySfx(int sfxID);

private:
    Ref<AudioSource> aso;
};
