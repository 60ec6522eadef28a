#include "tutorial/TutorialManager.h"

#include <string>

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void TutorialManager::Awake() {
    // The manager's object is active in every game scene, so these are reset in
    // every game, tutorial or not.
    GameSession& session = Session();
    session.tutorialManager = this;
    session.currentTutorialStep = 0;
    session.tutorialIsFinished = false;
}

void TutorialManager::Start() {
    if (!Session().isTutorial) gameObject()->SetActive(false);
}

void TutorialManager::UpdateTutorialStep(int step, float delay) {
    (void)delay;  // used by the step routines of the script
    Session().currentTutorialStep = step;
    Log::Write("currentTutorialStep: " + std::to_string(step));
}

void TutorialManager::DisableHelperElements(bool _tp, bool _finger) {
    // No plane or finger exists yet; nothing to hide.
    (void)_tp;
    (void)_finger;
}

void TutorialManager::SpawnThirdCustomer() { StartRoutine(SpawnThirdCustomerCo()); }

Routine TutorialManager::SpawnThirdCustomerCo() {
    co_await Seconds(5);
    Session().isTutorialCustomerPresentInScene = false;
}

void TutorialManager::FinishIt() { StartRoutine(FinishItCo()); }

Routine TutorialManager::FinishItCo() {
    co_await Seconds(3);
    Session().tutorialIsFinished = true;
}
