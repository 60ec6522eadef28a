/*
 * Carries a candy with the pointer and settles it in the frame of the release. The hand is freed
 * and the candy destroyed whatever the outcome; a receiver also costs the dispenser one candy and
 * is announced as an event.
 */
#include "serving/CandyMover.h"

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "customers/CustomerChoice.h"
#include "customers/CustomerController.h"
#include "serving/CandyController.h"

void CandyMover::Awake() { canBeDragged = true; }

void CandyMover::Update() {
    if (KitchenPointer::IsHeld() && canBeDragged) FollowInputPosition();
    if (!KitchenPointer::IsUp()) return;
    canBeDragged = false;
    Session().hand.DropCandy();
    CheckCorrectPlacement();
}

void CandyMover::FollowInputPosition() {
    KitchenPointer::PlaceAtPointer(transform(), 0);
    _Pos = transform().position();
}

void CandyMover::CheckCorrectPlacement() {
    if (CustomerController* receiver = CustomerChoice::Receiver(Handed::Candy, transform().position()))
        GiveTo(*receiver);
    Destroy(gameObject());
}

void CandyMover::GiveTo(CustomerController& customer) {
    customer.ReceiveCandy();
    // Counted only on a handover, so a candy dropped on nobody uses up no stock.
    if (dispenser) --dispenser->availableCandy;
    Session().events.Announce(GameEventKind::CandyHandedOver);
}
