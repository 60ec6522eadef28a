#pragma once
// Named animation states that move, scale, turn and fade their own object (see
// AnimationTrack for the keys). A scene lists the states as parallel arrays:
//
//   "stateNames":     ["pop", "bob"],
//   "stateDurations": [0.4, 1.2],
//   "stateLoops":     [false, true],
//   "stateKeys":      ["t=0 scale=0; t=0.4 scale=1", "t=0 pos=0,0; t=0.6 pos=0,0.1; t=1.2 pos=0,0"],
//   "defaultState":   "pop"
//
// It ticks with scaled game time, so a paused game holds it. Switching it off
// freezes the object where it is; the fade it reached stays. With reduced motion
// (EngineSettings::reducedMotion) a state does not move, scale or turn its
// object: a looping one (a bob, a pulse) shows its first pose, a one-shot one
// its last pose from the start; fades play as written.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/AnimationTrack.h"

class Animator : public Behaviour {
public:
    std::vector<std::string> stateNames;
    // Seconds; a missing entry or 0 means "until the last keyframe".
    std::vector<float> stateDurations;
    // A looping state starts over after its duration; a missing entry means no loop.
    std::vector<bool> stateLoops;
    // One track per state; a missing entry is a state without keys.
    std::vector<AnimationTrack> stateKeys;
    // Played before the first frame tick, unless something was played already; "" = none.
    std::string defaultState;

    // Starts the named state from its beginning and shows its first pose at once.
    void Play(const std::string& state);
    // A state is playing and has not reached its end (looping states never do).
    bool IsPlaying() const;
    // The state last played, or "".
    std::string CurrentState() const;
    // The fade of the current pose, 1 when nothing fades.
    float Alpha() const { return alpha_; }
    // The fade the object's own animators give it (children multiply their parents').
    static float AlphaOf(const GameObject& object);

    // What is wrong with the states (extra array entries, a bad track, duplicate
    // or unknown names), or "" when they are usable.
    std::string CheckStates() const;

    // CheckStates, for the scene loader.
    std::string FieldProblem() const override { return CheckStates(); }
    void Start() override;
    void Update() override;
    // A state that has ended, or a game whose time stands still, moves nothing.
    double NextTickDue() const override;

    template <class T>
    static void Describe(T& f) {
        f.Field("stateNames", &Animator::stateNames)
            .Field("stateDurations", &Animator::stateDurations)
            .Field("stateLoops", &Animator::stateLoops)
            .Field("stateKeys", &Animator::stateKeys)
            .Field("defaultState", &Animator::defaultState)
            .template Field<bool>("enabled", &Animator::enabled);
    }

private:
    int IndexOf(const std::string& state) const;
    float Duration(int state) const;
    bool Loops(int state) const;
    void StopOnBrokenStates();
    // The current state's pose at its time; with reduced motion (EngineSettings)
    // its moves, scales and turns held still.
    AnimationPose CurrentPose() const;
    void ApplyPose();

    int current_ = -1;
    float time_ = 0;
    bool checked_ = false;
    float alpha_ = 1;
    // What the current pose has added, so it can be taken back and replaced.
    Vector3 appliedOffset_;
    float appliedTurn_ = 0;
    bool scaling_ = false;
    Vector3 baseScale_ = Vector3::One();
};
