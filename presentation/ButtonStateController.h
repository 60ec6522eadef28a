#pragma once
// An on/off switch button of the settings: sound effects, music, vibration,
// larger text, reduced motion, tap to place. Its state is saved under its
// preference key; the button shows it with one of two pictures and an
// "On"/"Off" label. A click is bound to ChangeButtonState (saved state and
// looks) and, for a switch that acts at once, the handler that applies it:
// ChangeSoundState, ChangeMusicState or ChangeVibrationState flip the live
// switch; ApplyComfortSettings hands larger text and reduced motion to the
// engine. Tap to place needs none: the kitchen reads its key on every tap.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"

class Image;
class Text;

class ButtonStateController : public Behaviour {
public:
    // 0: the off look, 1: the on look; the sound and music switches take theirs
    // from SwitchLooks, whatever the scene gives.
    std::vector<Sprite> availableStates;
    Ref<GameObject> buttonImage;  // optional: the object whose image shows the look
    Ref<Text> labelTextUI;        // optional: shows "On" or "Off"
    std::string prefsCode;        // the key, e.g. "SoundState" or "LargerTextState"
    // What the switch shows while its key was never stored: 1 (on) for sound and
    // music, which the first launch switches on; 0 for the settings that start off.
    int defaultState = 1;

    static void Describe(FieldBuilder<ButtonStateController>& f);

    void Start() override;

    void ChangeButtonState();
    void ChangeSoundState();
    void ChangeMusicState();
    void ChangeVibrationState();
    void ApplyComfortSettings();

private:
    void ShowState();

    Ref<Image> r;
    int currentState = 1;
};
