/*
 * Turns button presses into scene loads, pauses and panel switches. A menu handler first claims
 * the screen with LeaveOnce, then writes the next game's keys where it starts one, then clicks and
 * starts the delayed load; claiming first means a refused second tap writes nothing. The
 * game-scene handlers make no claim and load without the delay. They reach the pause manager
 * through the shared session, where this controller also puts itself.
 */
#include "menus/UIController.h"

#include "common/Coins.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SceneNames.h"
#include "common/SoundEffect.h"
#include "common/StoredCount.h"
#include "common/Tags.h"
#include "menus/PauseManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"

namespace {
// Seconds between a menu button's click and its scene.
constexpr float kMenuLoadDelay = 0.25f;
constexpr int kTutorialCandy = 3;

// What every menu way into a game writes first: its mode, and whether it is the tutorial.
void WriteNextGame(const char* mode, bool tutorial) {
    Prefs::SetString(PrefKeys::kGameMode, mode);
    // The gift goes on top of the stored count instead of replacing it: with 2 in stock, 2 and 3
    // are added.
    if (tutorial)
        Prefs::SetInt(PrefKeys::kAvailableCandy,
                      Coins::Add(StoredCount::Read(PrefKeys::kAvailableCandy), kTutorialCandy));
    // Written for ordinary games too: a 1 left by an earlier tutorial would otherwise turn the
    // next game into one.
    Prefs::SetInt(PrefKeys::kIsTutorial, tutorial ? 1 : 0);
}
}  // namespace

void UIController::Awake() { Session().uiController = Ref<UIController>(this); }

void UIController::OnDestroy() {
    // Clears the session's entry only if it is still this controller, so one destroyed late does
    // not wipe out a successor that has already registered.
    if (Session().uiController.RawUnchecked() == this) Session().uiController = nullptr;
}

void UIController::PlayClick() { PlaySfx(Sfx::kClick); }

bool UIController::LeaveOnce() {
    // Nothing here sets the flag back; the next screen's own controller starts with false.
    if (isLeaving) return false;
    isLeaving = true;
    return true;
}

void UIController::LoadAfterClick(const char* scene) {
    PlayClick();
    StartRoutine(LoadSceneDelayed(scene, kMenuLoadDelay));
}

// The name is taken by value because the routine outlives its caller's arguments while it waits.
Routine UIController::LoadSceneDelayed(std::string sceneToLead, float delay) {
    co_await Seconds(delay);
    SceneManager::LoadScene(sceneToLead);
}

void UIController::LoadShop() {
    if (LeaveOnce()) LoadAfterClick(SceneNames::kShop);
}

void UIController::LoadCareerMode() {
    if (!LeaveOnce()) return;
    WriteNextGame("CAREER", false);
    LoadAfterClick(SceneNames::kLevelSelection);
}

void UIController::LoadFreePlay() {
    if (!LeaveOnce()) return;
    WriteNextGame("FREEPLAY", false);
    LoadAfterClick(SceneNames::kGame);
}

void UIController::LoadTutorial() {
    if (!LeaveOnce()) return;
    WriteNextGame("FREEPLAY", true);
    LoadAfterClick(SceneNames::kGame);
}

void UIController::LoadCoinPack() {
    if (LeaveOnce()) LoadAfterClick(SceneNames::kBuyCoinPack);
}

void UIController::LoadMenu() {
    if (LeaveOnce()) LoadAfterClick(SceneNames::kMenu);
}

void UIController::LoadMenuFromGameScene() {
    PlayClick();
    Unpause();
    SceneManager::LoadScene(SceneNames::kMenu);
}

void UIController::Pause() {
    PlayClick();
    if (Session().pauseManager) Session().pauseManager->PauseGame();
    DisplayPausePanel();
}

void UIController::Unpause() {
    PlayClick();
    if (Session().pauseManager) Session().pauseManager->UnPauseGame();
    HidePausePanel();
}

void UIController::Restart() {
    PlayClick();
    // Resuming first gives the next scene its sound back; the new pause manager
    // sets the time scale to 1 when the scene loads at the end of this frame.
    Unpause();
    SceneManager::LoadScene(SceneNames::kGame);
}

void UIController::OpenSettings() {
    PlayClick();
    if (settingsPanel) settingsPanel->SetActive(true);
}

void UIController::CloseSettings() {
    PlayClick();
    if (settingsPanel) settingsPanel->SetActive(false);
}

void UIController::DisplayPausePanel() { ShowPausePanel(true); }

void UIController::HidePausePanel() { ShowPausePanel(false); }

void UIController::ShowPausePanel(bool shown) {
    GameObject* holder = GameObject::FindWithTag(Tags::kPausePanelUI);
    // Only the first child is switched, never the tagged holder; without either, the call does
    // nothing.
    if (!holder || holder->transform().childCount() == 0) return;
    holder->transform().GetChild(0)->gameObject()->SetActive(shown);
}
