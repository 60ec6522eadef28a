#include "kitchen/ProductMover.h"

#include "common/FloatText.h"
#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/Tags.h"
#include "kitchen/GrillController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "presentation/SfxPlayer.h"
#include "serving/PlateController.h"
#include "tutorial/TutorialManager.h"

namespace {
// Where an ingredient lies on the grill, in the grill's own units. The grill's
// depth axis points at the camera (the scene gives it a negative z scale), so
// the ingredient lies in front of the grate.
const Vector3 kOnGrill{0.33f, 0.14f, 5};
// Each ingredient on a plate sits this much nearer than the one below it.
constexpr float kStackDepthStep = 0.2f;
constexpr float kStackDepthBase = 0.1f;
constexpr int kGrillStartsSfx = 10;

PlateController* PlateOf(GameObject* o) {
    return o && o->CompareTag(Tags::kServerPlate) ? o->GetComponent<PlateController>() : nullptr;
}
}  // namespace

void ProductMover::Start() {
    isFinished = false;
    processFlag = false;
    isProcessed = false;
    isOverburned = false;
    canGetDragged = true;
    serverPlates.clear();
    for (GameObject* p : GameObject::FindGameObjectsWithTag(Tags::kServerPlate)) serverPlates.emplace_back(p);
    grill = GameObject::FindWithTag(Tags::kGrill);
    trashBin = GameObject::FindWithTag(Tags::kTrashbin);
    distanceToPlates.assign(serverPlates.size(), 0);
    target = needsProcess ? grill : (serverPlates.empty() ? Ref<GameObject>() : serverPlates.front());
    initialScale = transform().localScale;
}

void ProductMover::Update() {
    ChooseTarget();
    if (Input::GetMouseButton(0) && canGetDragged)
        KitchenPointer::FollowInputPosition(transform(), offsetY, initialScale, scaleUpRatio);
    if (KitchenPointer::IsUp() && !isFinished) {
        transform().localScale = initialScale;
        canGetDragged = false;
        if (needsProcess) CheckCorrectPlacementOnProcessor();
        else CheckCorrectPlacement();
    }
    // A burnt ingredient is carried off by its discard, which comes with burning.
    if (isProcessed && !isOverburned) {
        PlateController* plate = PlateOf(target.Get());
        if (plate && !plate->deliveryQueueIsFull && !Session().itemIsInHand) ManageSecondDrag();
    }
    Highlight();
}

void ProductMover::ChooseTarget() {
    if (needsProcess) target = grill;
    else if (isOverburned) target = trashBin;
    // An empty plate list leaves the target as it was.
    else if (GameObject* p = KitchenPointer::Nearest(serverPlates, transform().position(), distanceToPlates))
        target = p;
}

void ProductMover::Highlight() {
    bool waitingCooked = isProcessed && target && target->CompareTag(Tags::kServerPlate);
    if (!processFlag || waitingCooked)
        KitchenPointer::ChangeTargetsColor(target.Get(), *gameObject(), minDeliveryDistance);
}

void ProductMover::CheckCorrectPlacement() {
    GameObject* plateObject = target.Get();
    PlateController* plate = PlateOf(plateObject);
    bool lands = plate && KitchenPointer::Distance(*plateObject, *gameObject()) < minDeliveryDistance &&
                 !plate->deliveryQueueIsFull;
    if (lands) {
        StackOnto(plateObject);
        // Each test reads the step afresh, so one landing moves the tutorial one step.
        RequestTutorialStep(0, 1, 1, 1);
        RequestTutorialStep(3, 5, 4, 1);
        RequestTutorialStep(4, 4, 5, 1);
        RequestTutorialStep(5, 10, 6, 1);
        enabled = false;
    } else {
        Destroy(gameObject());
    }
    isFinished = true;
    ResetServingPlatesState();
}

void ProductMover::CheckCorrectPlacementOnProcessor() {
    GameObject* grillObject = grill.Get();
    GrillController* station = grillObject ? grillObject->GetComponent<GrillController>() : nullptr;
    if (!station || !station->isEmpty) {
        // A busy grill takes nothing; the highlight of the attempt goes away.
        Destroy(gameObject());
        KitchenPointer::SetColor(grillObject, KitchenPointer::plainTint);
        return;
    }
    float distance = KitchenPointer::Distance(*grillObject, *gameObject());
    Log::Write("distanceToProcessor: " + FloatText(distance));
    if (distance < minDeliveryDistance) {
        PutOnGrill();
        KitchenPointer::SetColor(grillObject, KitchenPointer::plainTint);
        StartRoutine(ProcessRawIngredient());
        RequestTutorialStep(1, 2, 2, 4);
    } else {
        Destroy(gameObject());
    }
    isFinished = true;
}

void ProductMover::ManageSecondDrag() {
    if (!KitchenPointer::TryPick(ray, hitInfo)) return;
    if (!KitchenPointer::Accepts(hitInfo, Tags::kIngredient, *gameObject())) return;
    Session().itemIsInHand = true;
    StartRoutine(FollowInputTimeIndependent());
}

Routine ProductMover::FollowInputTimeIndependent() {
    for (;;) {
        if (!Session().itemIsInHand && !PlateOf(target.Get())) co_return;
        KitchenPointer::PlaceAtPointer(transform(), offsetY);
        tmpPos = transform().position();
        if (KitchenPointer::IsUp()) {
            GameObject* plateObject = target.Get();
            if (PlateOf(plateObject) && KitchenPointer::Distance(*plateObject, *gameObject()) <= minDeliveryDistance) {
                Log::Write("Landed on Plate in: " + FloatText(Time::GameTime()));
                if (GrillController* station = grill ? grill->GetComponent<GrillController>() : nullptr) {
                    station->isWarm = false;
                    station->isOn = false;
                    station->isEmpty = true;
                }
                gameObject()->SetTag(Tags::kDeliveryQueueItem);
                if (auto* collider = gameObject()->GetComponent<Collider>()) collider->enabled = false;
                StackOnto(plateObject);
                RequestTutorialStep(2, 2, 3, 1);
                enabled = false;
            } else {
                target = grill;
                PutOnGrill();
            }
            co_return;
        }
        co_await NextFrame();
    }
}

void ProductMover::ResetServingPlatesState() {
    for (const Ref<GameObject>& p : serverPlates)
        if (PlateController* plate = PlateOf(p.Get())) plate->ResetState();
}

Routine ProductMover::ProcessRawIngredient() {
    processFlag = true;
    isProcessed = false;
    isOverburned = false;
    if (GrillController* station = target ? target->GetComponent<GrillController>() : nullptr) {
        station->isOn = true;
        station->isEmpty = false;
    }
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(kGrillStartsSfx);
    // Cooking, keeping warm and burning follow here once the grill cooks.
    co_return;
}

void ProductMover::StackOnto(GameObject* plateObject) {
    PlateController* plate = plateObject->GetComponent<PlateController>();
    int n = plate->deliveryQueueItems;
    Vector3 p = plateObject->transform().position();
    transform().SetParent(&plateObject->transform(), true);
    transform().SetPosition({p.x, p.y + ingredientOverlayOffset * n, p.z - (kStackDepthStep * n + kStackDepthBase)});
    transform().localPosition.x += plate->itemPositionAdjustment;
    plate->AddToDeliveryQueue(factoryID);
    KitchenPointer::SetColor(plateObject, KitchenPointer::plainTint);
}

void ProductMover::PutOnGrill() {
    if (!grill) return;
    transform().SetParent(&grill->transform(), true);
    transform().localPosition = kOnGrill;
}

void ProductMover::RequestTutorialStep(int current, int id, int step, float delay) {
    if (!Session().isTutorial || !Session().tutorialManager) return;
    if (Session().currentTutorialStep != current || factoryID != id) return;
    Session().tutorialManager->DisableHelperElements(false, false);
    Session().tutorialManager->UpdateTutorialStep(step, delay);
}
