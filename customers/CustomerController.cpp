/*
 * Runs a customer's visit as coroutines beside per-frame checks. Awake resets the parts, chooses
 * the order and starts the walk in; arrival raises patienceBarSliderFlag, which Update turns into
 * the patience countdown. A matching dish or drink is marked as in, and LateUpdate settles once
 * both are; a dish with no drink settles at once. Payment, a refusal and patience running out each
 * start leave(), where isLeaving lets the first call through and turns later ones away.
 */
#include "customers/CustomerController.h"

#include <algorithm>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SeatKeeper.h"
#include "common/SoundEffect.h"
#include "common/StoredCount.h"
#include "common/Tags.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"

namespace {
// Customers leave to the right; past this x they are off the screen.
constexpr float kGoneX = 6;
// Bounds the walk-off loop in leave(). It must stay above kGoneX, or the loop could end before the
// seat is given back and the customer destroyed.
constexpr float kWalkOffLimitX = 10;
}  // namespace

void CustomerController::Describe(FieldBuilder<CustomerController>& f) {
    using C = CustomerController;
    f.Field("customerPatience", &C::patience, &CustomerPatience::customerPatience)
        .Field("customerNeeds", &C::order, &CustomerOrder::customerNeeds)
        .Field("customerSidereqNeeds", &C::order, &CustomerOrder::customerSidereqNeeds)
        .Field("customerMoveSpeed", &C::walk, &CustomerWalk::customerMoveSpeed)
        .Field("askingSideRequestChance", &C::order, &CustomerOrder::askingSideRequestChance)
        .Field("sideReqWithNoMainOrderChance", &C::order, &CustomerOrder::sideReqWithNoMainOrderChance)
        .Field("positionDummy", &C::order, &CustomerOrder::positionDummy)
        .Field("customerMoods", &C::patience, &CustomerPatience::customerMoods)
        .Field("customerBody", &C::patience, &CustomerPatience::customerBody)
        .Field("availableProducts", &C::order, &CustomerOrder::availableProducts)
        .Field("availableSideReqs", &C::order, &CustomerOrder::availableSideReqs)
        .Field("requestBubble", &C::order, &CustomerOrder::requestBubble)
        .Field("money3dText", &C::payment, &CustomerPayment::money3dText)
        .Field("patienceBarMain", &C::patience, &CustomerPatience::patienceBarMain)
        .Field("patienceBarFgPivot", &C::patience, &CustomerPatience::patienceBarFgPivot)
        .Field("patienceBarBody", &C::patience, &CustomerPatience::patienceBarBody)
        .Field("availablePatienceBarColors", &C::patience, &CustomerPatience::availablePatienceBarColors)
        .Field("patienceStageMarks", &C::patience, &CustomerPatience::patienceStageMarks)
        .Field("patienceBarPulse", &C::patience, &CustomerPatience::patienceBarPulse)
        .Field("visualGfx", &C::payment, &CustomerPayment::visualGfx)
        .Field("coinsGfx", &C::payment, &CustomerPayment::coinsGfx)
        .Field("clientOffsetY", &C::walk, &CustomerWalk::clientOffsetY)
        .Field("ySineDivision", &C::walk, &CustomerWalk::ySineDivision)
        .Field("tutorialCustomerID", &C::tutorialCustomerID);
}

void CustomerController::Awake() {
    // The parts are reset before Init, which would otherwise have its freshly chosen order wiped.
    // The patience reset copies customerPatience into the running value, so the template's fields
    // must be set by now.
    reach.Reset();
    order.Reset();
    patience.Reset();
    isOnSeat = false;
    isLeaving = false;

    payment.creationTime = Time::GameTime();
    walk.startingPosition = transform().position();
    gameController = GameObject::FindWithTag(Tags::kGameController);

    Init();
    StartRoutine(GoToSeat());
}

void CustomerController::Init() { order.Choose(*gameObject(), patience.customerPatience); }

void CustomerController::Update() {
    reach.FindNearestPlate(transform().position());
    // The flag stands from arrival until patienceBar clears it, so one arrival starts one
    // countdown.
    if (patience.patienceBarSliderFlag) StartRoutine(patienceBar());
    patience.UpdateCustomerMood(isLeaving);
    patience.UpdatePatienceBarColor();
    patience.UpdateStageCues(Time::GameTime());
}

// Tints the body for whatever the player carries, then settles a complete order. Each distance
// call comes last in its condition, so it is made just while the hand holds that kind of thing and
// the customer is still tagged. Where several branches run, the last tint stays.
void CustomerController::LateUpdate() {
    const bool tagged = gameObject()->CompareTag(Tags::kCustomer);
    const Vector3 here = transform().position();
    const GameSession& session = Session();
    if (reach.TargetIsReadyToServe()) {
        reach.CheckDistanceToDelivery(here, order.requestBubble);
        patience.TintBody(reach.isCloseEnoughToDelivery);
    }
    if (session.hand.canDeliverCandy() && tagged && reach.CheckDistanceToCandy(here))
        patience.TintBody(reach.isCloseEnoughToCandy);
    if (session.hand.canDeliverSideRequest() && order.customerSideReq != -1 && tagged &&
        reach.CheckDistanceToSideRequest(here, order.requestBubble))
        patience.TintBody(reach.isCloseEnoughToSideRequest);
    // Both flags stay true after payment, so isLeaving is what stops the customer paying again
    // during its walk off.
    if (order.sideRequestIsFulfilled && order.mainOrderIsFulfilled && !isLeaving) Settle();
}

void CustomerController::ReceiveOrder(const std::vector<int>& _getOrder) {
    // Same ingredients in another order are another dish.
    if (_getOrder != order.productIngredientsIDs) {
        OrderIsIncorrect();
        return;
    }
    OrderIsCorrect();
}

void CustomerController::OrderIsCorrect() {
    Log::Write("Order is correct.");
    // Without a drink the visit is settled here and mainOrderIsFulfilled is left alone, since
    // LateUpdate would settle on it.
    if (order.customerSideReq == -1) {
        Settle();
        return;
    }
    if (order.productImage && order.productImage->transform().childCount() > 0)
        order.productImage->transform().GetChild(0)->gameObject()->SetActive(false);
    // With a drink ordered the dish is merely noted; LateUpdate pays once the drink is in too,
    // whichever came first.
    order.mainOrderIsFulfilled = true;
    PlaySfx(Sfx::kAccepted);
}

void CustomerController::OrderIsIncorrect() {
    Log::Write("Order is not correct.");
    // Index 3 is the refusing look. UpdateCustomerMood picks a mood from patience until isLeaving
    // is set, and from then on this one stays.
    patience.moodIndex = 3;
    Session().events.Announce(GameEvent{GameEventKind::OrderRefused, 0, {}, transform().position()});
    StartRoutine(leave());
}

void CustomerController::ReceiveSideRequest(int _ID) {
    // Ids handed in are one above the drink index, so 1 is taken off to log both in the same
    // terms: _ID 3 is drink index 2.
    Log::Write(gameObject()->name() + " received a side-request, ID: " + std::to_string(_ID - 1) +
               " - Original request ID was: " + std::to_string(order.customerSideReq));
    // A wrong drink ends the whole visit unpaid, even if the right dish was already accepted.
    if (!order.IsDrinkOrdered(_ID)) {
        OrderIsIncorrect();
        return;
    }
    if (order.sideReq) order.sideReq->SetActive(false);
    PlaySfx(Sfx::kAccepted);
    order.sideRequestIsFulfilled = true;
}

void CustomerController::ReceiveCandy() {
    Log::Write(gameObject()->name() + " received a candy!");
    PlaySfx(Sfx::kAccepted);
    patience.FillCustomerPatience();
    // The stored count stops at 0: 3 becomes 2, while 0 gives max(-1, 0) and stays 0.
    Prefs::SetInt(PrefKeys::kAvailableCandy, std::max(StoredCount::Read(PrefKeys::kAvailableCandy) - 1, 0));
}

void CustomerController::Settle() {
    patience.moodIndex = 2;
    // The tip is worked out from full patience and the clock, not from the patience left, which
    // decides just the happy effect below. Paying before OrderServed is announced means a listener
    // finds the money already in the wallet.
    payment.Pay(transform().position(), order.DishPrice(), order.DrinkPrice(), patience.customerPatience);
    if (patience.IsHappy()) StartRoutine(CreateVisuals());
    Session().events.Announce(GameEventKind::OrderServed);
    StartRoutine(leave());
}

Routine CustomerController::CreateVisuals() {
    // leave() holds the customer at its seat for 0.7 seconds, so the effect still appears there
    // after this wait.
    co_await Seconds(0.3f);
    payment.ShowHappy(transform().position());
    PlaySfx(Sfx::kHappy);
}

Routine CustomerController::GoToSeat() {
    // Shifts the clock handed to the walk, so customers stepped in the same frame need not move in
    // unison.
    walk.timeVariance = Random::Value();
    while (!isOnSeat) {
        const Vector3 p = walk.Step(transform().position(), Time::DeltaTime(), Time::GameTime() + walk.timeVariance);
        transform().SetPosition(p);
        // Arrival is judged by x alone and the position is not snapped: with destination.x at 0, a
        // step from -0.02 to 0.05 seats the customer at 0.05.
        if (p.x >= destination.x) {
            isOnSeat = true;
            patience.patienceBarSliderFlag = true;
            if (order.requestBubble) order.requestBubble->SetActive(true);
            patience.ShowBar(true);
            Session().events.Announce(GameEventKind::CustomerSeated, tutorialCustomerID);
            co_return;
        }
        co_await NextFrame();
    }
}

Routine CustomerController::patienceBar() {
    patience.patienceBarSliderFlag = false;
    // Above full patience the bar is drawn full and keeps its colour. With the default of 30, the
    // first 110 units pass before it starts to shrink, about 92 seconds at 1.2 a second.
    if (tutorialCustomerID == 3) patience.currentCustomerPatience = 140;
    while (patience.Drain(Time::DeltaTime(), Time::TargetFrameRate())) co_await NextFrame();
    patience.ShowBar(false);
    Session().events.Announce(GameEvent{GameEventKind::CustomerLeftUnserved, 0, {}, transform().position()});
    StartRoutine(leave());
}

Routine CustomerController::leave() {
    if (isLeaving) co_return;
    // Set before the first wait, so a second leave() started meanwhile returns at once.
    isLeaving = true;
    // CustomerChoice looks customers up by tag, so from here nothing more can be handed to this
    // one.
    gameObject()->SetTag(Tags::kUntagged);
    departure.StepForward(*gameObject());

    // The bar goes first and the bubble 0.3 seconds later; the walk starts 0.4 seconds after that,
    // while the bubble may still be shrinking.
    StartRoutine(animate(Time::GameTime(), patience.patienceBarMain, 0.7f, 0.8f));
    co_await Seconds(0.3f);
    StartRoutine(animate(Time::GameTime(), order.requestBubble, 0.75f, 0.95f));
    co_await Seconds(0.4f);

    // Called after the waits because the fade is timed from the current x to kGoneX at walking
    // speed.
    departure.FadeOut(*gameObject(), kGoneX, walk.customerMoveSpeed);
    while (transform().position().x < kWalkOffLimitX) {
        const Vector3 p = walk.Step(transform().position(), Time::DeltaTime(), Time::GameTime());
        transform().SetPosition(p);
        if (p.x >= kGoneX) {
            // The seat counts as taken until the leaver is off the screen. It is freed before
            // Destroy, and the routine then returns without touching the object again.
            FreeSeat();
            Destroy(gameObject());
            co_return;
        }
        co_await NextFrame();
    }
}

void CustomerController::FreeSeat() {
    if (!gameController) return;
    if (auto* seats = gameController->GetComponent<SeatKeeper>()) seats->FreeSeat(mySeat);
}

// Widens the object from _in to _out in about a tenth of a second, then narrows it to 0.01 in
// about half a second and hides it. Just the x scale changes.
Routine CustomerController::animate(float _time, Ref<GameObject> _go, float _in, float _out) {
    (void)_time;  // callers pass the game clock; the pop does not depend on it
    // With reduced motion the bubble and the bar go without their pop and shrink.
    if (EngineSettings::Current().reducedMotion) {
        if (_go) _go->SetActive(false);
        co_return;
    }
    float t = 0;
    do {
        t += 10 * Time::DeltaTime();
        if (_go) _go->transform().localScale.x = Mathf::SmoothStep(_in, _out, t);
        co_await NextFrame();
    } while (t <= 1);

    if (!_go || _go->transform().localScale.x < _out) co_return;
    for (float r = 0; r <= 1;) {
        r += 2 * Time::DeltaTime();
        // The object can be destroyed during any wait, so the reference is tested again after each
        // one.
        if (!_go) co_return;
        Transform& t2 = _go->transform();
        t2.localScale.x = Mathf::SmoothStep(_out, 0.01f, r);
        if (t2.localScale.x <= 0.01f) _go->SetActive(false);
        co_await NextFrame();
    }
}
