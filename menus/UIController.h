#pragma once
// The button handlers of a scene's UI: the menu buttons, the way back, and the
// game scene's pause, resume, restart and leave, and the settings panel of the
// menu and the pause panel. Every handler but the two pause-panel ones starts
// with the click sound (effect 0). A menu button writes what
// the next game needs to the store at once and opens its scene a moment later,
// so the click is heard first. A screen is left once: a tap on a menu button
// or the way back while a scene is already on its way does nothing at all.
#include <string>

#include "common/GameRestart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class UIController : public Behaviour, public GameRestart {
public:
    // The settings panel this scene opens (SettingsUI/SettingsPanel); none in the
    // scenes without one.
    Ref<GameObject> settingsPanel;

    static void Describe(FieldBuilder<UIController>& f) {
        f.Field("settingsPanel", &UIController::settingsPanel)
            .Handler("LoadShop", &UIController::LoadShop)
            .Handler("LoadCareerMode", &UIController::LoadCareerMode)
            .Handler("LoadFreePlay", &UIController::LoadFreePlay)
            .Handler("LoadTutorial", &UIController::LoadTutorial)
            .Handler("LoadCoinPack", &UIController::LoadCoinPack)
            .Handler("LoadMenu", &UIController::LoadMenu)
            .Handler("LoadMenuFromGameScene", &UIController::LoadMenuFromGameScene)
            .Handler("Pause", &UIController::Pause)
            .Handler("Unpause", &UIController::Unpause)
            .Handler("Restart", &UIController::Restart)
            .Handler("DisplayPausePanel", &UIController::DisplayPausePanel)
            .Handler("HidePausePanel", &UIController::HidePausePanel)
            .Handler("OpenSettings", &UIController::OpenSettings)
            .Handler("CloseSettings", &UIController::CloseSettings);
    }

    void Awake() override;
    void OnDestroy() override;

    void LoadShop();
    // The career map; the game it leads to is a career game, never the tutorial.
    void LoadCareerMode();
    void LoadFreePlay();
    // Each start of the tutorial gives the player 3 more candies to learn with.
    void LoadTutorial();
    void LoadCoinPack();
    void LoadMenu();
    // Leaves a game (paused or over) for the menu with the sound back on.
    void LoadMenuFromGameScene();

    // Freezes the game and shows the pause panel.
    void Pause();
    // Lets the game run again and hides the pause panel.
    void Unpause();
    // Plays the same game again: the scene reloads with the mode and level the
    // store still holds, so a tutorial restarts as the tutorial.
    void Restart() override;

    // The pause panel is the first child of the object tagged "PausePanelUI".
    void DisplayPausePanel();
    void HidePausePanel();

    // Shows the settings panel over the menu or the pause panel, and hides it
    // again; a paused game stays paused behind it.
    void OpenSettings();
    void CloseSettings();

    // Waits `delay` seconds of game time, then loads `sceneToLead`. It ends
    // with this object, so a scene left first is never loaded from here.
    Routine LoadSceneDelayed(std::string sceneToLead, float delay);

private:
    // True the first time a way out of this screen is taken, false after.
    bool LeaveOnce();
    void PlayClick();
    void LoadAfterClick(const char* scene);
    void ShowPausePanel(bool shown);

    // A delayed scene load has been started from this screen.
    bool isLeaving = false;
};
