#include "serving/CandyMover.h"

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "customers/CustomerChoice.h"
#include "customers/CustomerController.h"
#include "platform/input/Input.h"
#include "serving/CandyController.h"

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
    Session().events.Announce(GameEventKind::CandyHandedOver);
}
