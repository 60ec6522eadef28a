/*
 * Carries one ingredient from the dispenser to a plate, or a raw one to the grill first and then
 * to a plate or the bin. Update picks the target and handles the first release: a ready ingredient
 * is stacked or destroyed, a raw one starts ProcessRawIngredient. That routine cooks, keeps warm
 * and burns, and the flags and tags it sets decide which later pick is accepted, ManageSecondDrag
 * or ManageDiscard. Each of these starts a routine that follows the pointer until release. The
 * grill's flags are written from here, and the session's item-in-hand flag pauses the keep-warm
 * time.
 */
#include "kitchen/ProductMover.h"

#include <cmath>
#include <string>

#include "common/FloatText.h"
#include "common/GameState.h"
#include "common/KitchenPointer.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "kitchen/GrillController.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Collider.h"
#include "platform/input/Input.h"
#include "presentation/TextMeshController.h"
#include "serving/PlateController.h"
#include "serving/TrashBinController.h"

namespace {
// Where an ingredient lies on the grill, in the grill's own units. The grill's
// depth axis points at the camera (the scene gives it a negative z scale), so
// the ingredient lies in front of the grate.
const Vector3 kOnGrill{0.33f, 0.14f, 5};
// Each ingredient on a plate sits this much nearer than the one below it.
constexpr float kStackDepthStep = 0.2f;
constexpr float kStackDepthBase = 0.1f;
// The "- $15" text appears to the left of the bin, in front of it.
const Vector3 kLossTextOffset{-1.5f, 0, -0.8f};
// The dispenser names a raw ingredient "<template>-RAW"; cooking drops the mark.
constexpr size_t kRawMarkLength = 4;

// Null for no object, another tag or a missing controller, so it also serves as the test whether a
// target is a plate.
PlateController* PlateOf(GameObject* o) {
    return o && o->CompareTag(Tags::kServerPlate) ? o->GetComponent<PlateController>() : nullptr;
}

GrillController* GrillOf(GameObject* o) { return o ? o->GetComponent<GrillController>() : nullptr; }

}  // namespace

// needsProcess must be set by now, as it picks the first target. The plates are gathered once, so
// one added later is not seen.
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
    if (KitchenPointer::IsHeld() && canGetDragged)
        KitchenPointer::FollowInputPosition(transform(), offsetY, initialScale, scaleUpRatio);
    // isFinished limits this to the first release. A cooked ingredient has needsProcess false, so
    // without the guard its next release would also run CheckCorrectPlacement and could destroy
    // it.
    if (KitchenPointer::IsUp() && !isFinished) {
        transform().localScale = initialScale;
        canGetDragged = false;
        if (needsProcess) CheckCorrectPlacementOnProcessor();
        else CheckCorrectPlacement();
    }
    // Taking the item sets the hand flag, which keeps a second drag routine from starting while
    // one runs. A cooked ingredient can't be picked up while its nearest plate is full.
    if (isProcessed && !Session().hand.itemIsInHand()) {
        PlateController* plate = PlateOf(target.Get());
        if (!isOverburned && plate && !plate->deliveryQueueIsFull) ManageSecondDrag();
        else if (isOverburned) ManageDiscard();
    }
    Highlight();
}

// The order matters: needsProcess stays true until cooking ends, which holds the target on the
// grill. After that the nearest plate is chosen anew each frame, and once burnt the bin.
void ProductMover::ChooseTarget() {
    if (needsProcess) target = grill;
    else if (isOverburned) target = trashBin;
    // An empty plate list leaves the target as it was.
    else if (GameObject* p = KitchenPointer::Nearest(serverPlates, transform().position(), distanceToPlates))
        target = p;
}

// Nothing is tinted while the ingredient cooks or is burnt; tinting comes back for a cooked one
// once its target is a plate.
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
        Session().events.Announce(GameEventKind::IngredientPlaced, factoryID);
        // Stops Update, so a plated ingredient no longer seeks targets or reacts to the pointer.
        enabled = false;
    } else {
        Destroy(gameObject());
    }
    isFinished = true;
    ResetServingPlatesState();
}

// A raw ingredient has one chance: with no grill, a busy one or a release too far away it is
// destroyed.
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
        Session().events.Announce(GameEventKind::PutOnGrill, factoryID);
    } else {
        Destroy(gameObject());
    }
    isFinished = true;
}

void ProductMover::ManageSecondDrag() {
    if (!KitchenPointer::TryPick(ray, hitInfo)) return;
    if (!KitchenPointer::Accepts(hitInfo, Tags::kIngredient, *gameObject())) return;
    Session().hand.TakeItem();
    StartRoutine(FollowInputTimeIndependent());
}

Routine ProductMover::FollowInputTimeIndependent() {
    for (;;) {
        // The dispensers clear the hand flag on the release itself, perhaps before this runs. A
        // clear flag alone must therefore not end the loop while a plate is the target, or the
        // release below would be missed.
        if (!Session().hand.itemIsInHand() && !PlateOf(target.Get())) co_return;
        KitchenPointer::PlaceAtPointer(transform(), offsetY);
        tmpPos = transform().position();
        if (KitchenPointer::IsUp()) {
            GameObject* plateObject = target.Get();
            if (PlateOf(plateObject) && KitchenPointer::Distance(*plateObject, *gameObject()) <= minDeliveryDistance) {
                Log::Write("Landed on Plate in: " + FloatText(Time::GameTime()));
                if (GrillController* station = GrillOf(grill.Get())) {
                    station->isWarm = false;
                    station->isOn = false;
                    station->isEmpty = true;
                }
                // ProcessRawIngredient looks for this tag when the warm time runs out; it keeps a
                // plated ingredient from burning.
                gameObject()->SetTag(Tags::kDeliveryQueueItem);
                if (auto* collider = gameObject()->GetComponent<Collider>()) collider->enabled = false;
                StackOnto(plateObject);
                Session().events.Announce(GameEventKind::CookedItemPlaced, factoryID);
                enabled = false;
            } else {
                // A miss puts it back with the grill's flags untouched, still warm and occupied.
                // PutOnGrill goes by grill, not target, and the next ChooseTarget picks a plate
                // again.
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

// Runs beside Update from the landing on the grill until the ingredient burns or has left for a
// plate. processFlag is never cleared, so Highlight then depends on the cooked state.
Routine ProductMover::ProcessRawIngredient() {
    processFlag = true;
    isProcessed = false;
    isOverburned = false;
    const float cookTime = GrillController::grillTimer;
    const float keepWarmTime = GrillController::grillKeepWarmTimer;
    // The station it was put on; a later target (a plate, the bin) is not it.
    Ref<GameObject> station = target;
    if (GrillController* onGrill = GrillOf(station.Get())) {
        // isEmpty turns false here, which makes CheckCorrectPlacementOnProcessor refuse the next
        // raw ingredient.
        onGrill->isOn = true;
        onGrill->isEmpty = false;
    }
    PlaySfx(Sfx::kCookingStarts);

    // The starting frame counts, so cooking ends on the first frame at or past 3 s.
    for (float t = 0; t < 1;) {
        t += Time::DeltaTime() / cookTime;
        co_await NextFrame();
    }
    BecomeCooked(station.Get());

    // Kept warm only while the player's hand is free; the tutorial never burns.
    for (float v = 0; v < 1;) {
        // Any item in hand pauses the time, also a fresh one from a dispenser, and v keeps its
        // value. After 2 s warm v is 0.4; however long the drag lasts, 3 s remain once the hand is
        // free.
        if (!Session().hand.itemIsInHand()) v += Time::DeltaTime() / keepWarmTime;
        if (Session().isTutorial) v = 0;
        co_await NextFrame();
    }
    // Landed on a plate, or taken up in the very frame it was due: it stays cooked.
    if (gameObject()->CompareTag(Tags::kDeliveryQueueItem) || Session().hand.itemIsInHand()) co_return;
    Burn();
}

// Clearing needsProcess turns ChooseTarget from the grill to the plates, and the new tag is the
// one ManageSecondDrag accepts.
void ProductMover::BecomeCooked(GameObject* station) {
    isProcessed = true;
    isOverburned = false;
    needsProcess = false;
    if (GrillController* onGrill = GrillOf(station)) onGrill->isWarm = true;
    PlaySfx(Sfx::kCooked);
    gameObject()->SetTag(Tags::kIngredient);
    const std::string& name = gameObject()->name();
    // substr makes a new string before SetName runs, so the reference to the old name is not read
    // afterwards. "Bun-RAW" becomes "Bun".
    if (name.size() >= kRawMarkLength) gameObject()->SetName(name.substr(0, name.size() - kRawMarkLength));
    if (shape && beforeAfterMat.size() > 1) shape->material = beforeAfterMat[1];
}

// The grill stays occupied until ThrowAway frees it. The new tag shuts out ManageSecondDrag and
// lets ManageDiscard accept the pick.
void ProductMover::Burn() {
    isProcessed = true;
    isOverburned = true;
    if (shape && beforeAfterMat.size() > 2) shape->material = beforeAfterMat[2];
    if (GrillController* onGrill = GrillOf(grill.Get())) {
        onGrill->isOn = true;
        onGrill->isEmpty = false;
        onGrill->isWarm = false;
        onGrill->isOverburned = true;
    }
    gameObject()->SetTag(Tags::kOverburnedIngredient);
    target = trashBin;
    Session().events.Announce(GameEvent{GameEventKind::Burnt, factoryID, {}, transform().position()});
}

void ProductMover::ManageDiscard() {
    if (!KitchenPointer::TryPick(ray, hitInfo)) return;
    if (!KitchenPointer::Accepts(hitInfo, Tags::kOverburnedIngredient, *gameObject())) return;
    Session().hand.TakeItem();
    target = trashBin;
    StartRoutine(DiscardIngredient());
}

// Same loop as the plate drag, but aimed at the bin, whose door is told on every pass whether the
// ingredient is within reach. Released elsewhere, it returns to the grill, still burnt, and can be
// picked again.
Routine ProductMover::DiscardIngredient() {
    for (;;) {
        GameObject* bin = target.Get();
        if (!Session().hand.itemIsInHand() && bin != trashBin.Get()) co_return;
        Log::Write("<b>target: " + (bin ? bin->name() : std::string("null")) + "</b>");
        KitchenPointer::PlaceAtPointer(transform(), offsetY);
        tmpPos = transform().position();
        // Without a bin in the scene nothing is ever within reach of it.
        const float d = bin ? KitchenPointer::Distance(*bin, *gameObject()) : INFINITY;
        Log::Write("tmpDistanceToTrashbin: " + FloatText(d));
        const bool overBin = d <= minDeliveryDistance;
        auto* door = bin ? bin->GetComponent<TrashBinController>() : nullptr;
        if (door) door->UpdateDoorState(overBin ? 1 : 0);
        if (!KitchenPointer::IsUp()) {
            co_await NextFrame();
            continue;
        }
        if (overBin) {
            ThrowAway();
        } else {
            PutOnGrill();
            target = trashBin;
        }
        co_return;
    }
}

// The charge is made even when the text template or the bin is missing; only the floating text is
// skipped. A loss of 15 shows as "- $15".
void ProductMover::ThrowAway() {
    GameSession& session = Session();
    session.wallet.ChargeForThrowingAway(session.globalTrashLoss);
    if (GameObject* tmpl = money3dText.Get(); tmpl && trashBin) {
        GameObject* text = Instantiate(tmpl, trashBin->transform().position() + kLossTextOffset);
        if (auto* label = text->GetComponent<TextMeshController>())
            label->myText = "- $" + std::to_string(session.globalTrashLoss);
    }
    Log::Write("totalPenalties: " + std::to_string(session.wallet.totalPenalties()));
    session.events.Announce(GameEventKind::IngredientThrownAway, factoryID);
    if (GrillController* onGrill = GrillOf(grill.Get())) {
        onGrill->isOn = false;
        onGrill->isEmpty = true;
        onGrill->isWarm = false;
        // The one place that clears the grill's burnt flag; without it the red light would show
        // again after the grill is emptied.
        onGrill->isOverburned = false;
    }
    Destroy(gameObject());
}

// The object must carry a PlateController, as it is used unchecked; both callers test this with
// PlateOf first.
void ProductMover::StackOnto(GameObject* plateObject) {
    PlateController* plate = plateObject->GetComponent<PlateController>();
    // Read before AddToDeliveryQueue, so it counts the items below this one.
    int n = plate->deliveryQueueItems;
    Vector3 p = plateObject->transform().position();
    transform().SetParent(&plateObject->transform(), true);
    // With n = 0 the ingredient sits 0.1 nearer than the plate, with n = 2 it sits 0.5 nearer and
    // two overlay offsets higher. These are world units; the sideways adjustment on the next line
    // is in the plate's own units, so it needs the parent set first.
    transform().SetPosition({p.x, p.y + ingredientOverlayOffset * n, p.z - (kStackDepthStep * n + kStackDepthBase)});
    transform().localPosition.x += plate->itemPositionAdjustment;
    plate->AddToDeliveryQueue(factoryID);
    KitchenPointer::SetColor(plateObject, KitchenPointer::plainTint);
    ShowAsLayer();
}

// Swaps the loose shape for the layer picture; with no layerLook set, the shape stays visible.
void ProductMover::ShowAsLayer() {
    GameObject* layer = layerLook.Get();
    if (!layer) return;
    layer->SetActive(true);
    if (shape) shape->gameObject()->SetActive(false);
}

// Moves the ingredient only; the grill's flags are left to the callers and ProcessRawIngredient.
// Without a grill it stays where it was dropped.
void ProductMover::PutOnGrill() {
    if (!grill) return;
    transform().SetParent(&grill->transform(), true);
    transform().localPosition = kOnGrill;
}
