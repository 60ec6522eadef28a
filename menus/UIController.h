#pragma once
// The button handlers of a scene's UI. Every handler but the two panel ones
// starts with the click sound (effect 0).
//
// For now it holds the game scene's handlers: pause, resume and restart. The
// menu navigation handlers (LoadShop, LoadCareerMode, LoadFreePlay,
// LoadTutorial, LoadCoinPack, LoadMenu, LoadMenuFromGameScene) and the delayed
// load LoadSceneDelayed join it with the menu scenes they lead to.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class UIController : public Behaviour {
public:
    static void Describe(FieldBuilder<UIController>& f) {
        f.Handler("Pause", &UIController::Pause)
            .Handler("Unpause", &UIController::Unpause)
            .Handler("Restart", &UIController::Restart)
            .Handler("DisplayPausePanel", &UIController::DisplayPausePanel)
            .Handler("HidePausePanel", &UIController::HidePausePanel);
    }

    void Awake() override;
    void OnDestroy() override;

    // Freezes the game and shows the pause panel.
    void Pause();
    // Lets the game run again and hides the pause panel.
    void Unpause();
    // Plays the same game again: the scene reloads with the mode and level the
    // store still holds, so a tutorial restarts as the tutorial.
    void Restart();

    // The pause panel is the first child of the object tagged "PausePanelUI".
    void DisplayPausePanel();
    void HidePausePanel();

private:
    void PlayClick();
    void ShowPausePanel(bool shown);
};
