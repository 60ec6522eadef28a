#include "kitchen/IngredientsController.h"

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "kitchen/ProductMover.h"
#include "platform/input/Collider.h"

namespace {
// The turn every new ingredient gets; only z turns a picture, so it shows upright.
const Vector3 kIngredientAngles{90, 180, 0};
const Vector3 kReadyScale{0.085f, 0.01f, 0.05f};
const Vector3 kRawScale{0.085f, 0.01f, 0.06f};
}  // namespace

void IngredientsController::Awake() {
    delayTime = 0.25f;
    Session().hand.FreeItem();
}

void IngredientsController::Update() {
    ManagePlayerDrag();
    if (KitchenPointer::IsUp()) Session().hand.FreeItem();
}

void IngredientsController::ManagePlayerDrag() {
    if (!press.Pressed(Tags::kIngredient, *gameObject())) return;
    if (needsProcess) CreateRawIngredient();
    else CreateIngredient();
}

void IngredientsController::CreateIngredient() { CreateInHand(false); }

void IngredientsController::CreateRawIngredient() { CreateInHand(true); }

GameObject* IngredientsController::Template() const { return DispenserPress::TemplateOf(ingredientsArray, factoryID); }

void IngredientsController::CreateInHand(bool raw) {
    if (!canCreate || !Session().gameIsStarted || Session().gameIsFinished) return;
    GameObject* tmpl = Template();
    if (!tmpl) return;
    canCreate = false;
    Session().hand.TakeItem();

    Vector3 at = transform().position();
    GameObject* item = Instantiate(tmpl, {at.x, at.y, at.z + Zoffset}, kIngredientAngles);
    // The grill takes the "-RAW" off again once the ingredient is cooked.
    item->SetName(raw ? tmpl->name() + "-RAW" : tmpl->name());
    item->SetTag(raw ? Tags::kRawIngredient : Tags::kDeliveryQueueItem);
    // Picks pass through a ready ingredient, on the way and on the plate; a raw
    // one keeps its collider so that it can be picked again on the grill.
    if (auto* collider = item->GetComponent<Collider>(); collider && !raw) collider->enabled = false;
    if (auto* mover = item->GetComponent<ProductMover>()) {
        mover->factoryID = factoryID;
        mover->needsProcess = raw;
    }
    item->transform().localScale = raw ? kRawScale : kReadyScale;
    PlaySfx(Sfx::kTaken);
    StartRoutine(Reactivate());
}

Routine IngredientsController::Reactivate() {
    co_await Seconds(delayTime);
    canCreate = true;
}
