#include "menus/UIController.h"

#include "common/GameState.h"
#include "common/Tags.h"
#include "menus/PauseManager.h"
#include "platform/core/GameObject.h"
#include "platform/scene_io/SceneManager.h"
#include "presentation/SfxPlayer.h"

namespace {
constexpr int kClickSfx = 0;
}  // namespace

void UIController::Awake() { Session().uiController = this; }

void UIController::OnDestroy() {
    if (Session().uiController.RawUnchecked() == this) Session().uiController = nullptr;
}

void UIController::PlayClick() {
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(kClickSfx);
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
    SceneManager::LoadScene("Game");
}

void UIController::DisplayPausePanel() { ShowPausePanel(true); }

void UIController::HidePausePanel() { ShowPausePanel(false); }

void UIController::ShowPausePanel(bool shown) {
    GameObject* holder = GameObject::FindWithTag(Tags::kPausePanelUI);
    if (!holder || holder->transform().childCount() == 0) return;
    holder->transform().GetChild(0)->gameObject()->SetActive(shown);
}
