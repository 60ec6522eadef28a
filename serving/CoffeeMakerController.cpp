#include "serving/CoffeeMakerController.h"

void CoffeeMakerController::Awake() { lgr = lightGO ? lightGO->GetComponent<Renderer>() : nullptr; }

void CoffeeMakerController::Start() { Show(false); }

void CoffeeMakerController::Update() { Show(isOn); }

void CoffeeMakerController::Show(bool brewing) {
    const size_t look = brewing ? 1 : 0;
    if (lgr && look < statusMat.size()) lgr->material = statusMat[look];
    // Switched only on a change: every switch makes the scene's kept views look again.
    if (pourGO && pourGO->activeSelf() != brewing) pourGO->SetActive(brewing);
}
