/*
 * Plays one named state at a time by sampling its track and applying the pose to the object's
 * transform. Play picks the state, rewinds the clock and applies the first pose; Update moves the
 * clock on, wraps or clamps it and applies the next. ApplyPose remembers what it has added, so a
 * new pose replaces the old one even across states. The fade stays in alpha_, where AlphaOf
 * collects it. The states are checked once, at the first Play or Start, and a problem there aborts
 * the program.
 */
#include "platform/render/Animator.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/Time.h"
#include "platform/render/ComponentCast.h"

namespace {
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}
}  // namespace

std::string Animator::CheckStates() const {
    auto extra = [&](const char* field, size_t count) {
        return std::string(field) + " has " + std::to_string(count) + " entries but stateNames only " +
               std::to_string(stateNames.size());
    };
    // Shorter arrays are fine, since Duration, Loops and CurrentPose treat a missing entry as a
    // default; an extra entry would belong to no state.
    if (stateDurations.size() > stateNames.size()) return extra("stateDurations", stateDurations.size());
    if (stateLoops.size() > stateNames.size()) return extra("stateLoops", stateLoops.size());
    if (stateKeys.size() > stateNames.size()) return extra("stateKeys", stateKeys.size());
    for (size_t i = 0; i < stateNames.size(); ++i) {
        if (stateNames[i].empty()) return "stateNames[" + std::to_string(i) + "] is empty";
        for (size_t j = 0; j < i; ++j)
            if (stateNames[j] == stateNames[i]) return "two states are named \"" + stateNames[i] + "\"";
    }
    for (size_t i = 0; i < stateKeys.size(); ++i)
        if (!stateKeys[i].Problem().empty()) return "stateKeys[" + std::to_string(i) + "]: " + stateKeys[i].Problem();
    if (!defaultState.empty() && IndexOf(defaultState) < 0)
        return "defaultState \"" + defaultState + "\" is not among the states (" + Joined(stateNames) + ")";
    return "";
}

void Animator::StopOnBrokenStates() {
    // Later changes to the state arrays are not checked again.
    if (checked_) return;
    checked_ = true;
    std::string problem = CheckStates();
    if (problem.empty()) return;
    std::fprintf(stderr, "Animator on '%s': %s.\n", ObjectPath(*gameObject()).c_str(), problem.c_str());
    std::abort();
}

int Animator::IndexOf(const std::string& state) const {
    for (size_t i = 0; i < stateNames.size(); ++i)
        if (stateNames[i] == state) return static_cast<int>(i);
    return -1;
}

float Animator::Duration(int state) const {
    size_t i = static_cast<size_t>(state);
    // A state of -1 turns into a huge index here, fails both bounds checks and gives 0.
    if (i < stateDurations.size() && stateDurations[i] > 0) return stateDurations[i];
    return i < stateKeys.size() ? stateKeys[i].EndTime() : 0;
}

bool Animator::Loops(int state) const {
    size_t i = static_cast<size_t>(state);
    return i < stateLoops.size() && stateLoops[i];
}

void Animator::Play(const std::string& state) {
    StopOnBrokenStates();
    int index = IndexOf(state);
    if (index < 0) {
        std::fprintf(stderr, "Animator on '%s' has no state \"%s\" (states: %s); nothing changes.\n",
                     ObjectPath(*gameObject()).c_str(), state.c_str(), Joined(stateNames).c_str());
        return;
    }
    current_ = index;
    time_ = 0;
    ApplyPose();
}

// Animators on one object multiply: fades of 0.5 and 0.5 give 0.25. A disabled one still counts
// with its last fade.
float Animator::AlphaOf(const GameObject& object) {
    float alpha = 1;
    for (const auto& c : object.components())
        if (const Animator* a = ComponentAs<Animator>(*c)) alpha *= a->alpha_;
    return alpha;
}

bool Animator::IsPlaying() const { return current_ >= 0 && (Loops(current_) || time_ < Duration(current_)); }

std::string Animator::CurrentState() const { return current_ >= 0 ? stateNames[current_] : ""; }

void Animator::Start() {
    StopOnBrokenStates();
    if (current_ < 0 && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (current_ < 0) return;
    float duration = Duration(current_);
    time_ += Time::DeltaTime();
    // The remainder keeps the overshoot, so a 1.2 s loop that reaches 1.25 goes on at 0.05. fmod
    // by zero would give NaN, hence the check on duration.
    if (Loops(current_) && duration > 0) time_ = std::fmod(time_, duration);
    else if (time_ > duration) time_ = duration;
    ApplyPose();
}

double Animator::NextTickDue() const {
    if (current_ < 0 || Time::TimeScale() == 0) return kNever;
    return Loops(current_) || time_ < Duration(current_) ? kEveryFrame : kNever;
}

AnimationPose Animator::CurrentPose() const {
    size_t i = static_cast<size_t>(current_);
    // Covers a state without a track and also current_ = -1, which wraps to a huge index.
    if (i >= stateKeys.size()) return {};
    AnimationPose pose = stateKeys[i].Sample(time_);
    if (!EngineSettings::Current().reducedMotion) return pose;
    // Held still: a loop at its first pose, a one-shot at its last; the fade runs on.
    const AnimationPose still = stateKeys[i].Sample(Loops(current_) ? 0 : Duration(current_));
    // The has* flags can stay, as both samples come from the same track and so name the same keys.
    pose.position = still.position;
    pose.scale = still.scale;
    pose.rotation = still.rotation;
    return pose;
}

void Animator::ApplyPose() {
    AnimationPose pose = CurrentPose();
    Transform& t = transform();
    // Offsets are applied as changes, so code may move or turn the object meanwhile.
    Vector3 offset = pose.hasPosition ? pose.position : Vector3{};
    // Going from an offset of 0.1 to 0.15 moves the object by 0.05; a state without pos has offset
    // zero, which takes the old one back.
    t.localPosition += offset - appliedOffset_;
    appliedOffset_ = offset;
    float turn = pose.hasRotation ? pose.rotation : 0;
    t.localEulerAngles.z += turn - appliedTurn_;
    appliedTurn_ = turn;
    if (pose.hasScale) {
        // The base is taken only when scaling begins and kept while one scaling state follows
        // another, so scales don't compound and a pose of scale 0 doesn't lose the size. Unlike
        // position, a localScale set by other code meanwhile is overwritten.
        if (!scaling_) baseScale_ = t.localScale;
        scaling_ = true;
        t.localScale = baseScale_.Scaled(pose.scale);
    } else if (scaling_) {
        t.localScale = baseScale_;
        scaling_ = false;
    }
    alpha_ = pose.hasAlpha ? pose.alpha : 1;
}
