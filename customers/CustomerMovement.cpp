// A customer's walk to its seat, its patience, mood and bar colour, and its walk
// off the screen that frees the seat again.
#include <cmath>

#include "common/GameState.h"
#include "common/SeatKeeper.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "tutorial/TutorialManager.h"

namespace {
// Customers leave to the right; past this x they are off the screen.
constexpr float kGoneX = 6;
constexpr float kWalkOffLimitX = 10;

// The tutorial step each scripted customer opens when it sits down.
int ArrivalStep(int tutorialCustomerID) {
    switch (tutorialCustomerID) {
        case 1: return 0;
        case 2: return 7;
        case 3: return 9;
        default: return -1;
    }
}
}  // namespace

Routine CustomerController::GoToSeat() {
    // A random phase per customer, so that several walking in together do not bob in step.
    timeVariance = Random::Value();
    while (!isOnSeat) {
        Vector3 p = transform().position();
        p.x += Time::DeltaTime() * customerMoveSpeed;
        // The height is computed afresh from the starting height and not added up, so the bobbing
        // cannot drift. With ySineDivision at 10 it swings 0.1 up and down, about 1.6 times a
        // second.
        p.y = startingPosition.y + clientOffsetY + std::sin((Time::GameTime() + timeVariance) * 10) / ySineDivision;
        transform().SetPosition(p);
        if (p.x >= destination.x) {
            isOnSeat = true;
            patienceBarSliderFlag = true;
            if (requestBubble) requestBubble->SetActive(true);
            if (patienceBarMain) patienceBarMain->SetActive(true);
            const int step = ArrivalStep(tutorialCustomerID);
            if (Session().isTutorial && step >= 0 && Session().tutorialManager)
                Session().tutorialManager->UpdateTutorialStep(step, 1);
            co_return;
        }
        co_await NextFrame();
    }
}

void CustomerController::FindNearestPlate() {
    // The two lists must match in length, because an index found among the distances is used on
    // serverPlates.
    if (distanceToPlates.size() != serverPlates.size()) distanceToPlates.assign(serverPlates.size(), 0.0f);
    const Vector3 here = transform().position();
    for (size_t i = 0; i < serverPlates.size(); ++i) {
        // A plate gone from the scene can never be the nearest.
        distanceToPlates[i] = serverPlates[i] ? Vector3::Distance(serverPlates[i]->transform().position(), here)
                                              : 1000000.0f;
        // Repeated after each distance is written, so the last pass, with the whole list fresh,
        // decides the target. If every plate is gone the index is -1 and the target is cleared;
        // with no plates listed the loop does not run and the target stays as it was.
        const int nearest = static_cast<int>(findMinInArray(distanceToPlates).second);
        target = nearest >= 0 ? serverPlates[nearest] : Ref<GameObject>();
    }
}

// For {4, 2, 2} this gives (2, 1), since only a strictly smaller entry replaces the best so far. A
// gone plate's 1,000,000 is not below the starting value, so it cannot be picked.
std::pair<float, float> CustomerController::findMinInArray(const std::vector<float>& _array) {
    float smallest = 1000000;
    int index = -1;
    for (size_t i = 0; i < _array.size(); ++i) {
        if (_array[i] < smallest) {
            smallest = _array[i];
            index = static_cast<int>(i);
        }
    }
    return {smallest, static_cast<float>(index)};
}

Routine CustomerController::patienceBar() {
    patienceBarSliderFlag = false;
    if (tutorialCustomerID == 3) currentCustomerPatience = 140;
    while (currentCustomerPatience > 0) {
        // The drain per second is the target frame rate times 0.02: 1 unit at a target of 50, 1.2
        // at 60. Multiplying by the frame time keeps it the same when frames come late.
        currentCustomerPatience -= Time::DeltaTime() * static_cast<float>(Time::TargetFrameRate()) * 0.02f;
        if (patienceBarFgPivot) patienceBarFgPivot->transform().localScale = Vector3(1, currentCustomerPatience / customerPatience, 100);
        co_await NextFrame();
    }
    if (patienceBarMain) patienceBarMain->SetActive(false);
    StartRoutine(leave());
}

void CustomerController::UpdateCustomerMood() {
    // Recomputed from patience until the customer leaves; from then on the mood set by the payment
    // or the refusal stays. Exactly half the patience already counts as mood 1.
    if (!isLeaving) moodIndex = currentCustomerPatience <= customerPatience * 0.5f ? 1 : 0;
    if (!customerBody || moodIndex < 0 || moodIndex >= static_cast<int>(customerMoods.size())) return;
    if (auto* body = customerBody->GetComponent<Renderer>()) body->material = customerMoods[moodIndex];
}

void CustomerController::UpdatePatienceBarColor() {
    const float full = customerPatience;
    const float left = currentCustomerPatience;
    int colour = -1;
    // With a full patience of 40, more than 20 left gives colour 0, more than 10 up to 20 gives 1,
    // and 0 to 10 gives 2. Above full or below zero no band matches and the bar keeps its
    // material.
    if (left > full * 0.5f && left <= full) colour = 0;
    else if (left > full * 0.25f && left <= full * 0.5f) colour = 1;
    else if (left >= 0 && left <= full * 0.25f) colour = 2;
    if (colour < 0 || !patienceBarBody || colour >= static_cast<int>(availablePatienceBarColors.size())) return;
    patienceBarBody->material = availablePatienceBarColors[colour];
}

void CustomerController::FillCustomerPatience() {
    currentCustomerPatience = customerPatience;
    // The bar is rescaled here as well, so it shows full at once without waiting for the
    // countdown's next frame.
    if (patienceBarFgPivot) patienceBarFgPivot->transform().localScale = Vector3(1, 1, 100);
}

Routine CustomerController::leave() {
    if (isLeaving) co_return;
    isLeaving = true;
    // The object lives on until it is off the screen, so the tag goes first to drop it from
    // searches for customers to serve.
    gameObject()->SetTag(Tags::kUntagged);

    StartRoutine(animate(Time::GameTime(), patienceBarMain, 0.7f, 0.8f));
    co_await Seconds(0.3f);
    StartRoutine(animate(Time::GameTime(), requestBubble, 0.75f, 0.95f));
    co_await Seconds(0.4f);

    while (transform().position().x < kWalkOffLimitX) {
        Vector3 p = transform().position();
        p.x += Time::DeltaTime() * customerMoveSpeed;
        p.y = startingPosition.y + clientOffsetY + std::sin(Time::GameTime() * 10) / ySineDivision;
        transform().SetPosition(p);
        if (p.x >= kGoneX) {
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

Routine CustomerController::animate(float _time, Ref<GameObject> _go, float _in, float _out) {
    (void)_time;  // callers pass the game clock; the pop does not depend on it
    float t = 0;
    do {
        // The test comes after the step, so the last width is set with t beyond 1: frames of 0.03
        // seconds give 0.3, 0.6, 0.9 and 1.2.
        t += 10 * Time::DeltaTime();
        if (_go) _go->transform().localScale.x = Mathf::SmoothStep(_in, _out, t);
        co_await NextFrame();
    } while (t <= 1);

    // The shrink follows only if the pop reached its full width; a narrower object keeps its size
    // and stays visible.
    if (!_go || _go->transform().localScale.x < _out) co_return;
    for (float r = 0; r <= 1;) {
        r += 2 * Time::DeltaTime();
        if (!_go) co_return;
        Transform& t2 = _go->transform();
        t2.localScale.x = Mathf::SmoothStep(_out, 0.01f, r);
        if (t2.localScale.x <= 0.01f) _go->SetActive(false);
        co_await NextFrame();
    }
}
