#include "kitchen/GrillController.h"

void GrillController::Awake() { lgr = lightGO ? lightGO->GetComponent<Renderer>() : nullptr; }

void GrillController::Start() { ShowStatus(0); }

void GrillController::Update() {
    // Cooking shows the idle look: only warm and burnt light up.
    if (isWarm) ShowStatus(1);
    else if (isOverburned) ShowStatus(2);
    else ShowStatus(0);
}

void GrillController::ShowStatus(size_t look) {
    if (lgr && look < statusMat.size()) lgr->material = statusMat[look];
}
