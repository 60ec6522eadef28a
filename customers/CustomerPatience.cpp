#include "customers/CustomerPatience.h"

#include <algorithm>
#include <cmath>

#include "common/GameState.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

void CustomerPatience::Reset() {
    moodIndex = 0;
    currentCustomerPatience = customerPatience;
    ShowBar(false);
}

bool CustomerPatience::Drain(float deltaTime, int frameRate) {
    // At a frameRate of 60 this is 1.2 a second whatever the frame length, so a full 30 lasts 25
    // seconds.
    const float drop = deltaTime * static_cast<float>(frameRate) * 0.02f;
    if (TutorialWaitsForPlayer()) {
        // The bar runs down as in any game but stops short of empty: the
        // tutorial's step waits for the player however long it takes.
        const float floor = customerPatience * kTutorialPatienceFloor;
        if (currentCustomerPatience > floor) currentCustomerPatience = std::max(floor, currentCustomerPatience - drop);
        ShowFill();
        return true;
    }
    // Tested before the subtraction, so the frame that crosses zero still returns true and the
    // next call returns false.
    if (currentCustomerPatience <= 0) return false;
    currentCustomerPatience -= drop;
    ShowFill();
    return true;
}

bool CustomerPatience::TutorialWaitsForPlayer() {
    const GameSession& session = Session();
    return session.isTutorial && !session.tutorial.tutorialIsFinished();
}

void CustomerPatience::ShowFill() {
    // Patience may start above full (the third tutorial customer waits longer);
    // the bar is drawn full then, never longer than its frame.
    if (patienceBarFgPivot)
        patienceBarFgPivot->transform().localScale =
            Vector3(1, std::min(1.0f, currentCustomerPatience / customerPatience), 100);
}

void CustomerPatience::ShowBar(bool shown) {
    if (patienceBarMain) patienceBarMain->SetActive(shown);
}

void CustomerPatience::UpdateCustomerMood(bool isLeaving) {
    // Leaving skips this choice, so a moodIndex set from outside, such as paying or refusing,
    // survives and is drawn below.
    if (!isLeaving) moodIndex = currentCustomerPatience <= customerPatience * 0.5f ? 1 : 0;
    if (!customerBody || moodIndex < 0 || moodIndex >= static_cast<int>(customerMoods.size())) return;
    if (auto* body = customerBody->GetComponent<Renderer>()) body->material = customerMoods[moodIndex];
}

void CustomerPatience::UpdatePatienceBarColor() {
    const int colour = Stage();
    if (colour < 0 || !patienceBarBody || colour >= static_cast<int>(availablePatienceBarColors.size())) return;
    patienceBarBody->material = availablePatienceBarColors[colour];
}

int CustomerPatience::Stage() const {
    const float full = customerPatience;
    const float left = currentCustomerPatience;
    // Each range owns its upper end: of 30, 15 gives 1, 7.5 gives 2, and 36 or a negative value
    // gives -1.
    if (left > full * 0.5f && left <= full) return 0;
    if (left > full * 0.25f && left <= full * 0.5f) return 1;
    if (left >= 0 && left <= full * 0.25f) return 2;
    return -1;
}

void CustomerPatience::UpdateStageCues(float clock) {
    const int stage = Stage();
    if (stage >= 0 && stage != stageShown_) {
        stageShown_ = stage;
        for (size_t i = 0; i < patienceStageMarks.size(); ++i)
            if (patienceStageMarks[i]) patienceStageMarks[i]->SetActive(static_cast<int>(i) == stage);
    }
    if (!patienceBarPulse) return;
    Transform& t = patienceBarPulse->transform();
    if (!pulseRestKnown_) {
        pulseRestScale_ = t.localScale;
        pulseRestKnown_ = true;
    }
    // Three throbs a second, on the game clock so a paused game holds still. With
    // reduced motion the bar holds still; the stage's mark still tells the hurry.
    const bool throbs = stage == 2 && !EngineSettings::Current().reducedMotion;
    const float swell = throbs ? 0.18f * std::fabs(std::sin(clock * 3.14159265f * 3)) : 0.0f;
    t.localScale = Vector3(pulseRestScale_.x * (1 + swell), pulseRestScale_.y * (1 + swell), pulseRestScale_.z);
}

void CustomerPatience::FillCustomerPatience() {
    currentCustomerPatience = customerPatience;
    if (patienceBarFgPivot) patienceBarFgPivot->transform().localScale = Vector3(1, 1, 100);
}

// UpdateCustomerMood replaces the whole material, colour included, so tint after it or the tint is
// lost.
void CustomerPatience::TintBody(bool withinReach) {
    if (!customerBody) return;
    if (auto* body = customerBody->GetComponent<Renderer>())
        body->material.color = withinReach ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1);
}
