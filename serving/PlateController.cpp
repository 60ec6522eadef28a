#include "serving/PlateController.h"

#include <string>

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "presentation/SfxPlayer.h"
#include "presentation/TextMeshController.h"
#include "serving/TrashBinController.h"
#include "tutorial/TutorialManager.h"

namespace {
// The "- $15" text appears to the left of the bin, in front of it.
const Vector3 kLossTextOffset{-1.5f, 0, -0.8f};
constexpr float kCoolDown = 0.25f;
constexpr int kTrashedSfx = 1;
}  // namespace

void PlateController::Awake() {
    canDeliverOrder = true;
    isReadyToServe = false;
    initialPosition = transform().position();
    trashbin = GameObject::FindWithTag(Tags::kTrashbin);
    deliveryQueueItems = 0;
    deliveryQueueIsFull = false;
    deliveryQueueItemsContent.clear();
    r = GetComponent<Renderer>();
}

void PlateController::Update() {
    deliveryQueueIsFull = deliveryQueueItems >= Session().maxSlotState;
    ManageDeliveryDrag();
}

void PlateController::AddToDeliveryQueue(int ingredientId) {
    ++deliveryQueueItems;
    deliveryQueueItemsContent.push_back(ingredientId);
}

void PlateController::EmptyDeliveryQueue() {
    deliveryQueueItems = 0;
    deliveryQueueIsFull = false;
    deliveryQueueItemsContent.clear();
    for (Transform* child : transform().children()) {
        GameObject* item = child->gameObject();
        if (item->CompareTag(Tags::kDeliveryQueueItem)) Destroy(item);
    }
}

void PlateController::ManageDeliveryDrag() {
    if (!KitchenPointer::TryPick(ray, hitInfo)) return;
    if (!KitchenPointer::Accepts(hitInfo, Tags::kServerPlate, *gameObject())) return;
    StartRoutine(CreateDeliveryPackage());
}

Routine PlateController::CreateDeliveryPackage() {
    // A finger moving over the plate starts this once per tick; the first copy
    // that sees the release puts the plate back, and the others end here.
    while (canDeliverOrder && deliveryQueueItems > 0) {
        KitchenPointer::PlaceAtPointer(transform(), 0);
        _Pos = transform().position();
        isReadyToServe = true;
        SetAlpha(0.5f);
        if (!KitchenPointer::IsUp()) {
            co_await NextFrame();
            continue;
        }
        isReadyToServe = false;
        std::vector<GameObject*> customers = GameObject::FindGameObjectsWithTag(Tags::kCustomer);
        GameObject* receiver = nullptr;
        for (GameObject* c : customers) {
            auto* customer = c->GetComponent<CustomerController>();
            if (!customer) continue;
            customer->reach.CheckDistanceToReleased(c->transform().position(), customer->order.requestBubble,
                                                    *gameObject());
            if (customer->reach.isCloseEnoughToDelivery) receiver = c;
        }
        if (receiver) DeliverTo(receiver);
        ResetPosition();
        co_await NextFrame();
    }
}

void PlateController::DeliverTo(GameObject* customer) {
    for (size_t i = 0; i < deliveryQueueItemsContent.size(); ++i)
        Log::Write("Delivery Items ID " + std::to_string(i) + " = " + std::to_string(deliveryQueueItemsContent[i]));
    customer->GetComponent<CustomerController>()->ReceiveOrder(deliveryQueueItemsContent);
    EmptyDeliveryQueue();
    bool tutorialPlate = gameObject()->name() == "serverPlate-1";
    if (Session().isTutorial && Session().currentTutorialStep == 6 && tutorialPlate) {
        if (Session().tutorialManager) Session().tutorialManager->DisableHelperElements(false, false);
        StartRoutine(CreateSecondCustomer());
    }
}

void PlateController::ResetPosition() {
    auto* bin = trashbin ? trashbin->GetComponent<TrashBinController>() : nullptr;
    if (bin && bin->CheckDistanceToReleased(*gameObject())) ThrowAway();
    Log::Write("Back to where we belong");
    transform().SetPosition(initialPosition);
    SetAlpha(1);
    canDeliverOrder = false;
    StartRoutine(reactivate());
}

void PlateController::ThrowAway() {
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(kTrashedSfx);
    Session().totalMoneyMade -= Session().globalTrashLoss;
    if (GameObject* tmpl = money3dText.Get()) {
        GameObject* text = Instantiate(tmpl, trashbin->transform().position() + kLossTextOffset);
        if (auto* label = text->GetComponent<TextMeshController>())
            label->myText = "- $" + std::to_string(Session().globalTrashLoss);
    }
    ++Session().totalPenalties;
    Log::Write("totalPenalties: " + std::to_string(Session().totalPenalties));
    EmptyDeliveryQueue();
}

Routine PlateController::reactivate() {
    co_await Seconds(kCoolDown);
    canDeliverOrder = true;
}

void PlateController::ResetState() {
    if (r) r->material.color = Color::White();
}

void PlateController::SetAlpha(float alpha) {
    if (r) r->material.color.a = alpha;
}

int PlateController::GetCustomersInScene() {
    return static_cast<int>(GameObject::FindGameObjectsWithTag(Tags::kCustomer).size());
}

Routine PlateController::CreateSecondCustomer() {
    Log::Write("<b>Tutorial Part #1 is done</b>");
    co_await Seconds(5);
    Session().isTutorialCustomerPresentInScene = false;
}

Routine PlateController::DisplayTutorialFinishPanel() {
    Log::Write("<b>Tutorial is done</b>");
    co_await Seconds(3);
    Session().tutorialIsFinished = true;
}
