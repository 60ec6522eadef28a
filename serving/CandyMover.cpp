#include "serving/CandyMover.h"

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "customers/CustomerChoice.h"
#include "customers/CustomerController.h"
#include "platform/input/Input.h"
#include "serving/CandyController.h"
#include "tutorial/TutorialManager.h"

namespace {
// The tutorial step that asks for a candy, and the one that follows it.
constexpr int kCandyStep = 10;
constexpr int kStepAfterCandy = 11;
}  // namespace

void CandyMover::Awake() { canBeDragged = true; }

void CandyMover::Update() {
    if (Input::GetMouseButton(0) && canBeDragged) FollowInputPosition();
    if (!KitchenPointer::IsUp()) return;
    canBeDragged = false;
    Session().hand.DropCandy();
    CheckCorrectPlacement();
}

void CandyMover::FollowInputPosition() {
    _Pos = KitchenPointer::CarriedPosition(0);
    transform().SetPosition(_Pos);
}

void CandyMover::CheckCorrectPlacement() {
    if (CustomerController* receiver = CustomerChoice::Receiver(Handed::Candy, transform().position()))
        GiveTo(*receiver);
    Destroy(gameObject());
}

void CandyMover::GiveTo(CustomerController& customer) {
    customer.ReceiveCandy();
    if (dispenser) --dispenser->availableCandy;
    GameSession& session = Session();
    if (session.tutorial.currentTutorialStep() == kCandyStep && session.tutorialManager) {
        session.tutorialManager->DisableHelperElements(false, false);
        session.tutorialManager->UpdateTutorialStep(kStepAfterCandy, 1);
    }
}
