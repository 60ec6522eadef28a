#include "menus/UIController.h"

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SceneNames.h"
#include "common/Tags.h"
#include "menus/PauseManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"
#include "presentation/SfxPlayer.h"

namespace {
constexpr int kClickSfx = 0;
// Seconds between a menu button's click and its scene.
constexpr float kMenuLoadDelay = 0.25f;
constexpr int kTutorialCandy = 3;

// What every menu way into a game writes first: its mode, and whether it is the tutorial.
void WriteNextGame(const char* mode, bool tutorial) {
    Prefs::SetString(PrefKeys::kGameMode, mode);
    if (tutorial) Prefs::SetInt(PrefKeys::kAvailableCandy, Prefs::GetInt(PrefKeys::kAvailableCandy) + kTutorialCandy);
    Prefs::SetInt(PrefKeys::kIsTutorial, tutorial ? 1 : 0);
}
}  // namespace

void UIController::Awake() { Session().uiController = this; }

void UIController::OnDestroy() {
    if (Session().uiController.RawUnchecked() == this) Session().uiController = nullptr;
}

void UIController::PlayClick() {
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(kClickSfx);
}

void UIController::LoadAfterClick(const char* scene) {
    PlayClick();
    StartRoutine(LoadSceneDelayed(scene, kMenuLoadDelay));
}

Routine UIController::LoadSceneDelayed(std::string sceneToLead, float delay) {
    co_await Seconds(delay);
    SceneManager::LoadScene(sceneToLead);
}

void UIController::LoadShop() { LoadAfterClick(SceneNames::kShop); }

void UIController::LoadCareerMode() {
    WriteNextGame("CAREER", false);
    LoadAfterClick(SceneNames::kLevelSelection);
}

void UIController::LoadFreePlay() {
    WriteNextGame("FREEPLAY", false);
    LoadAfterClick(SceneNames::kGame);
}

void UIController::LoadTutorial() {
    WriteNextGame("FREEPLAY", true);
    LoadAfterClick(SceneNames::kGame);
}

void UIController::LoadCoinPack() { LoadAfterClick(SceneNames::kBuyCoinPack); }

void UIController::LoadMenu() { LoadAfterClick(SceneNames::kMenu); }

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
    if (!holder || holder->transform().childCount() == 0) return;
    holder->transform().GetChild(0)->gameObject()->SetActive(shown);
}
