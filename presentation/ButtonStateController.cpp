/*
 * Runs one two-state settings switch. Start reads the stored value into currentState and ShowState
 * draws it; ChangeButtonState flips that value, stores it and redraws. The other handlers leave
 * currentState alone and act on the run's live flags, the music player or the engine's settings.
 * ApplyComfortSettings reads the store, so on a click ChangeButtonState has to run before it.
 */
#include "presentation/ButtonStateController.h"

#include <utility>

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/ComfortSettings.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SwitchLooks.h"

void ButtonStateController::Describe(FieldBuilder<ButtonStateController>& f) {
    f.Field("availableStates", &ButtonStateController::availableStates)
        .Field("buttonImage", &ButtonStateController::buttonImage)
        .Field("labelTextUI", &ButtonStateController::labelTextUI)
        .Field("prefsCode", &ButtonStateController::prefsCode)
        .Field("defaultState", &ButtonStateController::defaultState)
        .Handler("ChangeButtonState", &ButtonStateController::ChangeButtonState)
        .Handler("ChangeSoundState", &ButtonStateController::ChangeSoundState)
        .Handler("ChangeMusicState", &ButtonStateController::ChangeMusicState)
        .Handler("ChangeVibrationState", &ButtonStateController::ChangeVibrationState)
        .Handler("ApplyComfortSettings", &ButtonStateController::ApplyComfortSettings);
}

void ButtonStateController::Start() {
    // The sound and music switches look alike wherever they stand.
    if (std::vector<Sprite> looks = SwitchLooks::Of(prefsCode); !looks.empty()) availableStates = std::move(looks);
    currentState = Prefs::GetInt(prefsCode, defaultState);
    // Without a buttonImage r stays empty, and ShowState then changes only the label.
    if (buttonImage) r = buttonImage->GetComponent<Image>();
    ShowState();
}

void ButtonStateController::ChangeButtonState() {
    // Any value but 0 turns to 0, so a stored 5 becomes 0 and the next click gives 1.
    currentState = currentState == 0 ? 1 : 0;
    Prefs::SetInt(prefsCode, currentState);
    ShowState();
}

// Flips the live flag without looking at currentState, so the two agree only if they agreed before
// the click.
void ButtonStateController::ChangeSoundState() { RunState().globalSoundState = !RunState().globalSoundState; }

void ButtonStateController::ChangeMusicState() {
    if (RunState().musicPlayer) RunState().musicPlayer->ToggleMusic();
}

void ButtonStateController::ChangeVibrationState() {
    RunState().globalVibrationState = !RunState().globalVibrationState;
}

// Larger text and reduced motion show on the settings panel itself at once.
void ButtonStateController::ApplyComfortSettings() { ComfortSettings::Apply(); }

// With two looks, state 1 passes the range check (1 < 2); with none, even 0 fails and the image
// keeps its sprite.
void ButtonStateController::ShowState() {
    // A stored value other than 0 or 1 shows as "Off" with no picture change.
    if (r && currentState >= 0 && currentState < static_cast<int>(availableStates.size()))
        r->sprite = availableStates[currentState];
    if (labelTextUI) labelTextUI->text = currentState == 1 ? "On" : "Off";
}
