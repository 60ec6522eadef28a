#include "serving/CandyController.h"

#include <string>

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/PrefKeys.h"
#include "common/SoundEffect.h"
#include "common/StoredCount.h"
#include "common/Tags.h"
#include "platform/input/Collider.h"
#include "platform/render/TextMesh.h"
#include "serving/CandyMover.h"

namespace {
// A new candy starts just in front of the dispenser.
const Vector3 kCandyOffset{0, 0, -1};
constexpr float kDimmedAlpha = 0.5f;
}  // namespace

void CandyController::Awake() {
    Session().hand.DropCandy();
    canCreate = true;
    availableCandy = StoredCount::Read(PrefKeys::kAvailableCandy);
    if (GameObject* icon = ingameCandyIcon.Get()) rend = icon->GetComponent<Renderer>();
}

void CandyController::Start() {
    // The game controller decided on creation whether this game may use candy.
    if (!Session().canUseCandy) gameObject()->SetActive(false);
}

void CandyController::Update() {
    ManagePlayerDrag();
    UpdateAvailableCandies();
    TintIcon();
}

void CandyController::ManagePlayerDrag() {
    if (!KitchenPointer::TryPick(ray, hitInfo)) return;
    // Any object tagged "candy" will do: there is one candy dispenser.
    GameObject* hit = hitInfo.gameObject.Get();
    if (!hit || !hit->CompareTag(Tags::kCandy) || Session().hand.itemIsInHand()) return;
    if (availableCandy > 0 || Session().isTutorial) CreateCandy();
}

void CandyController::UpdateAvailableCandies() {
    if (availableCandy < 0) availableCandy = 0;
    if (GameObject* holder = availableCandyText.Get())
        if (auto* label = holder->GetComponent<TextMesh>()) label->text = "x" + std::to_string(availableCandy);
}

void CandyController::TintIcon() {
    if (!rend) return;
    const bool canTake = availableCandy > 0 || Session().isTutorial;
    rend->material.color.a = canTake ? 1 : kDimmedAlpha;
}

void CandyController::CreateCandy() {
    // Unlike the other dispensers this one does not wait for the countdown.
    if (!canCreate || Session().gameIsFinished) return;
    GameObject* tmpl = candyGO.Get();
    if (!tmpl) return;
    GameObject* candy = Instantiate(tmpl, transform().position() + kCandyOffset);
    candy->SetName("DeliveryCandy");
    candy->SetTag(Tags::kDeliveryCandy);
    Session().hand.TakeCandy();
    // The candy is never picked again once it is in hand.
    if (auto* collider = candy->GetComponent<Collider>()) collider->enabled = false;
    candy->transform().localScale = {sizeIncreasePercentOnDrag, sizeIncreasePercentOnDrag, 0.001f};
    if (auto* mover = candy->GetComponent<CandyMover>()) mover->dispenser = this;
    PlaySfx(Sfx::kTaken);
    canCreate = false;
    Session().hand.TakeItem();
    StartRoutine(reactivate());
}

Routine CandyController::reactivate() {
    co_await Seconds(delayTime);
    canCreate = true;
}
