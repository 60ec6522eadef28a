#include "customers/CustomerPatience.h"

#include <algorithm>

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

void CustomerPatience::Reset() {
    moodIndex = 0;
    currentCustomerPatience = customerPatience;
    ShowBar(false);
}

bool CustomerPatience::Drain(float deltaTime, int frameRate) {
    const float drop = deltaTime * static_cast<float>(frameRate) * 0.02f;
    if (TutorialWaitsForPlayer()) {
        // The bar runs down as in any game but stops short of empty: the
        // tutorial's step waits for the player however long it takes.
        const float floor = customerPatience * kTutorialPatienceFloor;
        if (currentCustomerPatience > floor) currentCustomerPatience = std::max(floor, currentCustomerPatience - drop);
        ShowFill();
        return true;
    }
    if (currentCustomerPatience <= 0) return false;
    currentCustomerPatience -= drop;
    ShowFill();
    return true;
}

bool CustomerPatience::TutorialWaitsForPlayer() {
    const GameSession& session = Session();
    return session.isTutorial && !session.tutorialIsFinished;
}

void CustomerPatience::ShowFill() {
    if (patienceBarFgPivot)
        patienceBarFgPivot->transform().localScale = Vector3(1, currentCustomerPatience / customerPatience, 100);
}

void CustomerPatience::ShowBar(bool shown) {
    if (patienceBarMain) patienceBarMain->SetActive(shown);
}

void CustomerPatience::UpdateCustomerMood(bool isLeaving) {
    if (!isLeaving) moodIndex = currentCustomerPatience <= customerPatience * 0.5f ? 1 : 0;
    if (!customerBody || moodIndex < 0 || moodIndex >= static_cast<int>(customerMoods.size())) return;
    if (auto* body = customerBody->GetComponent<Renderer>()) body->material = customerMoods[moodIndex];
}

void CustomerPatience::UpdatePatienceBarColor() {
    const float full = customerPatience;
    const float left = currentCustomerPatience;
    int colour = -1;
    if (left > full * 0.5f && left <= full) colour = 0;
    else if (left > full * 0.25f && left <= full * 0.5f) colour = 1;
    else if (left >= 0 && left <= full * 0.25f) colour = 2;
    if (colour < 0 || !patienceBarBody || colour >= static_cast<int>(availablePatienceBarColors.size())) return;
    patienceBarBody->material = availablePatienceBarColors[colour];
}

void CustomerPatience::FillCustomerPatience() {
    currentCustomerPatience = customerPatience;
    if (patienceBarFgPivot) patienceBarFgPivot->transform().localScale = Vector3(1, 1, 100);
}

void CustomerPatience::TintBody(bool withinReach) {
    if (!customerBody) return;
    if (auto* body = customerBody->GetComponent<Renderer>())
        body->material.color = withinReach ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1);
}
