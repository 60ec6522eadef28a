#include "serving/SideRequestMover.h"

#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "customers/CustomerChoice.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider.h"
#include "platform/render/Renderer.h"
#include "serving/CoffeeMakerController.h"

namespace {
// The scale of a drink once let go, in the machine or on its way out.
const Vector3 kLetGoScale{0.6f, 0.6f, 0.001f};
// The cup spot: this far from the machine in world units, then this far in the
// machine's own units (its depth scale is tiny, so -102 is just in front of it).
const Vector3 kCupSpotWorld{0.08f, -0.6f, -0.1f};
const Vector3 kCupSpotLocal{0.1f, -0.47f, -102};
// A delivered brewed drink stays this long, in seconds of game time.
constexpr float kDeliveredLinger = 0.05f;
}  // namespace

void SideRequestMover::Describe(FieldBuilder<SideRequestMover>& f) {
    f.Field("sideReqPrice", &SideRequestMover::sideReqPrice)
        .Field("sideReqID", &SideRequestMover::sideReqID)
        .Field("beforeAfterMat", &SideRequestMover::beforeAfterMat)
        .Field("shape", &SideRequestMover::shape)
        .Field("offsetY", &SideRequestMover::offsetY)
        .Field("scaleUpRatio", &SideRequestMover::scaleUpRatio);
}

void SideRequestMover::Awake() {
    isFinished = false;
    canGetDragged = true;
    // The limit for dropping into the machine, tested with a strict "less than": 1.74 is accepted,
    // 1.75 is not.
    minDeliveryDistance = 1.75f;
    processorMachine = GameObject::FindWithTag(Tags::kCoffeeMaker);
    target = processorMachine;
    // The template's scale: the dispenser shrinks the copy only after this.
    initialScale = transform().localScale;
}

void SideRequestMover::Update() {
    const bool up = KitchenPointer::IsUp();
    if (KitchenPointer::IsHeld() && canGetDragged) FollowInputPosition();
    if (up && !needsProcess && !isFinished) {
        transform().localScale = kLetGoScale;
        canGetDragged = false;
        Session().hand.DropDrink();
        CheckCorrectPlacement();
    }
    if (up && needsProcess && !isFinished && !processFlag) {
        transform().localScale = kLetGoScale;
        canGetDragged = false;
        CheckCorrectPlacementOnProcessor();
    }
    if (!needsProcess) return;
    if (isProcessed && !Session().hand.itemIsInHand()) ManageSecondDrag();
    if (target && (!processFlag || isProcessed)) ChangeTargetsColor(target.Get());
}

void SideRequestMover::FollowInputPosition() {
    KitchenPointer::FollowInputPosition(transform(), offsetY, initialScale, scaleUpRatio);
    _Pos = transform().position();
}

CustomerController* SideRequestMover::Receiver() const {
    return CustomerChoice::Receiver(Handed::Drink, transform().position());
}

void SideRequestMover::CheckCorrectPlacement() {
    if (CustomerController* receiver = Receiver()) {
        receiver->ReceiveSideRequest(sideReqID);
        Session().events.Announce(GameEventKind::DrinkHandedOver, sideReqID);
    }
    // Handed over or not, a drink let go is used up.
    Destroy(gameObject());
}

void SideRequestMover::CheckCorrectPlacementOnProcessor() {
    GameObject* machine = target.Get();
    CoffeeMakerController* station = Machine(machine);
    if (!station || !station->isEmpty) {
        // A busy machine takes nothing; the highlight of the attempt goes away.
        Destroy(gameObject());
        KitchenPointer::SetColor(machine, KitchenPointer::plainTint);
        return;
    }
    if (KitchenPointer::Distance(*machine, *gameObject()) < minDeliveryDistance) {
        PlaceInMachine(machine);
        Session().events.Announce(GameEventKind::BrewingStarted, sideReqID);
        KitchenPointer::SetColor(machine, KitchenPointer::plainTint);
        StartRoutine(ProcessRawSideReq());
    } else {
        Destroy(gameObject());
    }
    isFinished = true;
}

Routine SideRequestMover::ProcessRawSideReq() {
    processFlag = true;
    isProcessed = false;
    isProcessing = true;
    const float brewingTime = CoffeeMakerController::processTimer;
    if (CoffeeMakerController* station = Machine(target.Get())) {
        station->isOn = true;
        station->isEmpty = false;
    }
    PlaySfx(Sfx::kBrewing);
    // Game time only: a paused game does not brew.
    float progress = 0;
    while (progress < 1) {
        progress += Time::DeltaTime() / brewingTime;
        co_await NextFrame();
    }
    isProcessed = true;
    isProcessing = false;
    gameObject()->SetTag(Tags::kSideRequest);
    if (CoffeeMakerController* station = Machine(target.Get())) station->isOn = false;
    SetMaterial(1);
    target = nullptr;
}

void SideRequestMover::ManageSecondDrag() {
    if (!KitchenPointer::TryPick(ray, hitInfo)) return;
    GameObject* hit = hitInfo.gameObject.Get();
    // The frame tick asks only while nothing is in hand.
    if (!hit || !hit->CompareTag(Tags::kSideRequest) || hit->name() != gameObject()->name()) return;
    Session().hand.TakeItem();
    target = nullptr;
    StartRoutine(FollowInputTimeIndependent());
}

Routine SideRequestMover::FollowInputTimeIndependent() {
    for (;;) {
        if (!Session().hand.itemIsInHand() && target) co_return;
        gameObject()->SetTag(Tags::kDeliverySideRequest);
        Session().hand.TakeDrink();
        KitchenPointer::PlaceAtPointer(transform(), offsetY);
        tmpPos = transform().position();
        if (KitchenPointer::IsUp()) {
            if (GameObject::FindGameObjectsWithTag(Tags::kCustomer).empty()) {
                Destroy(gameObject());
                EmptyMachine();
                co_return;
            }
            if (CustomerController* receiver = Receiver()) {
                Session().events.Announce(GameEventKind::BrewedDrinkHandedOver, sideReqID);
                receiver->ReceiveSideRequest(sideReqID);
                EmptyMachine();
                // Handed over: for its last moment the cup belongs to no machine
                // and cannot be picked again.
                transform().SetParent(nullptr, true);
                if (auto* collider = gameObject()->GetComponent<Collider>()) collider->enabled = false;
                Destroy(gameObject(), kDeliveredLinger);
                co_return;
            }
            // Nobody within reach: back into the machine, to be picked again.
            // This carry ends here: the next thing taken, however soon, must not
            // bring the coffee along (a new pick starts a new carry).
            gameObject()->SetTag(Tags::kSideRequest);
            Session().hand.DropDrink();
            target = processorMachine;
            if (processorMachine) PlaceInMachine(processorMachine.Get());
            co_return;
        }
        co_await NextFrame();
    }
}

void SideRequestMover::ChangeTargetsColor(GameObject* _target) {
    if (!Session().hand.itemIsInHand() || !_target) return;
    myDistance = KitchenPointer::Distance(*_target, *gameObject());
    KitchenPointer::SetColor(
        _target, myDistance < minDeliveryDistance ? KitchenPointer::reachedTint : KitchenPointer::plainTint);
}

void SideRequestMover::SetMaterial(int matID) {
    // A missing shape or an index outside the list leaves the current look unchanged.
    if (!shape || matID < 0 || matID >= static_cast<int>(beforeAfterMat.size())) return;
    shape->material = beforeAfterMat[matID];
}

// Turns the drink into a mere picture of an order: it takes the finished look if it has one, and
// disabling the behaviour stops Update from dragging or delivering it.
void SideRequestMover::ShowAsOrdered() {
    if (beforeAfterMat.size() >= 2) SetMaterial(1);
    enabled = false;
}

CoffeeMakerController* SideRequestMover::Machine(GameObject* machine) const {
    return machine ? machine->GetComponent<CoffeeMakerController>() : nullptr;
}

void SideRequestMover::PlaceInMachine(GameObject* machine) {
    // Parenting comes first because the local step below is measured in the machine's units. With
    // a depth scale of 0.001, for example, -102 local units are about -0.1 in the world.
    transform().SetParent(&machine->transform(), true);
    transform().SetPosition(machine->transform().position() + kCupSpotWorld);
    transform().localPosition = transform().localPosition + kCupSpotLocal;
}

void SideRequestMover::EmptyMachine() {
    if (CoffeeMakerController* station = Machine(processorMachine.Get())) station->isEmpty = true;
    KitchenPointer::SetColor(processorMachine.Get(), KitchenPointer::plainTint);
    Session().hand.DropDrink();
}
