/*
 * Moves a leaving customer in front of the seated ones and gives it a one-shot alpha fade that
 * lasts as long as its walk to the edge.
 */
#include "customers/CustomerDeparture.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Animator.h"

namespace {
constexpr const char* kFadeState = "walk-off";
}

void CustomerDeparture::StepForward(GameObject& customer) {
    // The shift is relative, so a second call would bring the customer another 0.09 nearer.
    if (steppedForward_) return;
    steppedForward_ = true;
    customer.transform().localPosition.z -= kNearer;
}

void CustomerDeparture::FadeOut(GameObject& customer, float goneX, float speed) {
    // A fade timed to the walk: the walk is steady, so time and distance agree.
    const float distance = std::max(goneX - customer.transform().position().x, 0.0f);
    // Four units at speed 2 take 2 seconds. The 0.05 floor covers a customer already at the edge,
    // and a speed of 0 skips the division.
    const float seconds = speed > 0 ? std::max(distance / speed, 0.05f) : 0.05f;
    Animator* fade = customer.GetComponent<Animator>();
    if (!fade) fade = customer.AddComponent<Animator>();
    fade->stateNames = {kFadeState};
    fade->stateDurations = {seconds};
    fade->stateLoops = {false};
    fade->stateKeys = {AnimationTrack("t=0 alpha=1; t=" + std::to_string(seconds) +
                                      " alpha=" + std::to_string(kLastAlpha))};
    fade->Play(kFadeState);
}
