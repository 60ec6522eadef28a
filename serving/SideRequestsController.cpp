#include "serving/SideRequestsController.h"

#include "common/GameState.h"
#include "common/SoundEffect.h"
#include "common/Tags.h"
#include "platform/input/Collider.h"
#include "platform/render/Renderer.h"
#include "serving/SideRequestMover.h"

namespace {
// A new drink starts just in front of its dispenser.
constexpr float kDepthOffset = -1;
const Vector3 kInHandScale{0.7f, 0.7f, 0.001f};
}  // namespace

void SideRequestsController::Awake() {
    delayTime = 1;
    Session().hand.DropDrink();
    if (needsProcess && !beforeAfterMat.empty())
        if (auto* look = gameObject()->GetComponent<Renderer>()) look->material = beforeAfterMat[0];
}

// The pick never waits, so it runs straight in the frame tick.
void SideRequestsController::Update() { ManagePlayerDrag(); }

void SideRequestsController::ManagePlayerDrag() {
    if (!press.Pressed(Tags::kSideRequest, *gameObject())) return;
    if (needsProcess) CreateRawSideRequest();
    else CreateSideRequest();
}

void SideRequestsController::CreateSideRequest() { CreateInHand(false); }

void SideRequestsController::CreateRawSideRequest() { CreateInHand(true); }

GameObject* SideRequestsController::Template() const {
    return DispenserPress::TemplateOf(sideRequestsArray, sideReqID);
}

void SideRequestsController::CreateInHand(bool raw) {
    if (!canCreate || Session().gameIsFinished || !Session().gameIsStarted) return;
    GameObject* tmpl = Template();
    if (!tmpl) return;

    Vector3 at = transform().position();
    GameObject* drink = Instantiate(tmpl, {at.x, at.y, at.z + kDepthOffset});
    // A brewed drink keeps the "-RAW": picks tell it from the dispensers by name.
    drink->SetName(raw ? tmpl->name() + "-RAW" : tmpl->name());
    drink->SetTag(raw ? Tags::kRawSideRequest : Tags::kDeliverySideRequest);
    if (!raw) {
        Session().hand.TakeDrink();
        // A ready drink in hand is never picked again; a raw one is picked out
        // of the coffee maker once brewed.
        if (auto* collider = drink->GetComponent<Collider>()) collider->enabled = false;
    }
    if (auto* mover = drink->GetComponent<SideRequestMover>()) {
        mover->sideReqID = sideReqID;
        if (raw) {
            mover->needsProcess = true;
            mover->processorTag = processorTag;
        }
    }
    drink->transform().localScale = kInHandScale;
    PlaySfx(Sfx::kTaken);
    canCreate = false;
    Session().hand.TakeItem();
    StartRoutine(Reactivate());
}

Routine SideRequestsController::Reactivate() {
    co_await Seconds(delayTime);
    canCreate = true;
}
