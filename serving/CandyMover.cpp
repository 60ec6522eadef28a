#include "serving/CandyMover.h"

#include <vector>

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "serving/CandyController.h"
#include "tutorial/TutorialManager.h"

namespace {
// The tutorial step that asks for a candy, and the one that follows it.
constexpr int kCandyStep = 10;
constexpr int kStepAfterCandy = 11;
}  // namespace

void CandyMover::Awake() { canBeDragged = true; }

void CandyMover::Update() {
    if (KitchenPointer::IsHeld() && canBeDragged) FollowInputPosition();
    if (!KitchenPointer::IsUp()) return;
    canBeDragged = false;
    Session().canDeliverCandy = false;
    CheckCorrectPlacement();
}

void CandyMover::FollowInputPosition() {
    KitchenPointer::PlaceAtPointer(transform(), 0);
    _Pos = transform().position();
}

void CandyMover::CheckCorrectPlacement() {
    GameObject* receiver = nullptr;
    for (GameObject* c : GameObject::FindGameObjectsWithTag(Tags::kCustomer)) {
        auto* customer = c->GetComponent<CustomerController>();
        if (customer && customer->reach.isCloseEnoughToCandy) receiver = c;
    }
    if (receiver) GiveTo(receiver);
    Destroy(gameObject());
}

void CandyMover::GiveTo(GameObject* customer) {
    customer->GetComponent<CustomerController>()->ReceiveCandy();
    if (dispenser) --dispenser->availableCandy;
    GameSession& session = Session();
    if (session.currentTutorialStep == kCandyStep && session.tutorialManager) {
        session.tutorialManager->DisableHelperElements(false, false);
        session.tutorialManager->UpdateTutorialStep(kStepAfterCandy, 1);
    }
}
