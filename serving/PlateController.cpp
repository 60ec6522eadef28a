/*
 * Collects ingredient ids on a plate and lets the player drag it to a customer or the bin. A press
 * starts a coroutine that carries the plate until the release, hands the content to a receiver if
 * there is one, checks the bin and puts the plate back. Serving and binning both empty the queue,
 * while a release elsewhere keeps the content. After each release canDeliverOrder blocks a new
 * carry for a short cool-down.
 */
#include "serving/PlateController.h"

#include <string>

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "customers/CustomerChoice.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "presentation/TextMeshController.h"
#include "serving/TrashBinController.h"

namespace {
// The "- $15" text appears to the left of the bin, in front of it.
const Vector3 kLossTextOffset{-1.5f, 0, -0.8f};
constexpr float kCoolDown = 0.25f;
}  // namespace

void PlateController::Awake() {
    canDeliverOrder = true;
    isReadyToServe = false;
    // The home that ResetPosition returns to, so it is recorded before a drag can move the plate.
    initialPosition = transform().position();
    trashbin = GameObject::FindWithTag(Tags::kTrashbin);
    deliveryQueueItems = 0;
    deliveryQueueIsFull = false;
    deliveryQueueItemsContent.clear();
    r = GetComponent<Renderer>();
}

void PlateController::Update() {
    // Worked out once per tick: with 6 slots, the sixth item makes the plate count as full from
    // the next Update, not at the moment it is added.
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
    // Only children with the queue item tag are removed; other parts of the plate stay.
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
        // Moved before the release is tested, so the receiver is judged from the pointer's place
        // in the release frame itself.
        KitchenPointer::PlaceAtPointer(transform(), 0);
        _Pos = transform().position();
        isReadyToServe = true;
        SetAlpha(0.5f);
        if (!KitchenPointer::IsUp()) {
            co_await NextFrame();
            continue;
        }
        isReadyToServe = false;
        // Judged from where it is let go, in this frame: never on a reach left
        // standing from an earlier carry, never by a customer not waiting for it.
        if (CustomerController* receiver = CustomerChoice::Receiver(Handed::Dish, transform().position()))
            DeliverTo(*receiver);
        ResetPosition();
        // ResetPosition has cleared canDeliverOrder, so the loop condition ends this copy on the
        // next frame.
        co_await NextFrame();
    }
}

void PlateController::DeliverTo(CustomerController& customer) {
    for (size_t i = 0; i < deliveryQueueItemsContent.size(); ++i)
        Log::Write("Delivery Items ID " + std::to_string(i) + " = " + std::to_string(deliveryQueueItemsContent[i]));
    // Handed over before the queue is emptied; the other way round the customer would be given an
    // empty list.
    customer.ReceiveOrder(deliveryQueueItemsContent);
    EmptyDeliveryQueue();
    Session().events.Announce(GameEvent{GameEventKind::PlateHandedOver, 0, gameObject()->name()});
}

void PlateController::ResetPosition() {
    auto* bin = trashbin ? trashbin->GetComponent<TrashBinController>() : nullptr;
    // Checked before the plate moves home, because the bin judges the plate object where it was
    // let go.
    if (bin && bin->CheckDistanceToReleased(*gameObject())) ThrowAway();
    Log::Write("Back to where we belong");
    transform().SetPosition(initialPosition);
    SetAlpha(1);
    canDeliverOrder = false;
    StartRoutine(reactivate());
}

void PlateController::ThrowAway() {
    Session().wallet.ChargeForThrowingAway(Session().globalTrashLoss);
    if (GameObject* tmpl = money3dText.Get()) {
        // The bin exists here, as ResetPosition calls ThrowAway only after finding it.
        GameObject* text = Instantiate(tmpl, trashbin->transform().position() + kLossTextOffset);
        // Set right after creation, before the label's Start shows it. The leading minus is what
        // makes the label take its loss colour.
        if (auto* label = text->GetComponent<TextMeshController>())
            label->myText = "- $" + std::to_string(Session().globalTrashLoss);
    }
    Log::Write("totalPenalties: " + std::to_string(Session().wallet.totalPenalties()));
    EmptyDeliveryQueue();
    Session().events.Announce(GameEventKind::PlateThrownAway);
}

Routine PlateController::reactivate() {
    // The pause also gives other running copies of the carry a tick to see canDeliverOrder false
    // and end.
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
