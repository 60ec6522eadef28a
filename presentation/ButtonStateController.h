#pragma once
// An on/off switch button for sound effects or music. Its state is saved under
// its preference key ("SoundState" or "MusicState"); the button shows it with
// one of two pictures and an "On"/"Off" label. A click is bound to two handlers:
// ChangeButtonState (saved state and looks) and ChangeSoundState or
// ChangeMusicState (the live switch).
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
    std::string prefsCode;        // "SoundState" or "MusicState"

    static void Describe(FieldBuilder<ButtonStateController>& f);

    void Start() override;

    void ChangeButtonState();
    void ChangeSoundState();
    void ChangeMusicState();

private:
    void ShowState();

    Ref<Image> r;
    int currentState = 1;
};
