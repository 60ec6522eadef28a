/*
 * Each frame picks the plate nearest the bin and turns its distance into one flag and the matching
 * door look; a released plate is measured through the same flag and door.
 */
#include "serving/TrashBinController.h"

#include "common/KitchenPointer.h"
#include "common/Tags.h"
#include "serving/PlateController.h"

void TrashBinController::Awake() {
    target = nullptr;
    // Must come before UpdateDoorState(0), which does nothing without a renderer.
    r = GetComponent<Renderer>();
    deliveryPlates.clear();
    // Plates are gathered only here, so one created later is not watched.
    for (GameObject* p : GameObject::FindGameObjectsWithTag(Tags::kServerPlate)) deliveryPlates.emplace_back(p);
    distanceToPlates.assign(deliveryPlates.size(), 0);
    isCloseEnoughToTrashbin = false;
    UpdateDoorState(0);
}

void TrashBinController::Update() {
    GameObject* nearest = KitchenPointer::Nearest(deliveryPlates, transform().position(), distanceToPlates);
    if (!nearest) return;
    target = nearest;
    // A plate cooling down after a release is not measured: the door stays as it was.
    auto* plate = nearest->GetComponent<PlateController>();
    if (plate && plate->canDeliverOrder) CheckDistanceToDelivery();
}

void TrashBinController::CheckDistanceToDelivery() {
    if (!target) return;
    isCloseEnoughToTrashbin = KitchenPointer::Distance(*target, *gameObject()) < plateReach;
    UpdateDoorState(isCloseEnoughToTrashbin ? 1 : 0);
}

bool TrashBinController::CheckDistanceToReleased(const GameObject& plate) {
    // Strict: a plate at exactly 1.0 is out of reach. `target` stays unchanged.
    isCloseEnoughToTrashbin = KitchenPointer::Distance(plate, *gameObject()) < plateReach;
    UpdateDoorState(isCloseEnoughToTrashbin ? 1 : 0);
    return isCloseEnoughToTrashbin;
}

void TrashBinController::UpdateDoorState(int _state) {
    // Any state but 1 means closed; a look missing from `state` leaves the current texture.
    size_t look = _state == 1 ? 1 : 0;
    if (r && look < state.size()) r->material.mainTexture = state[look];
}
