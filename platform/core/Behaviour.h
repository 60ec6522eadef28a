#pragma once
// A component with frame ticks and timed routines: the game's code lives here.
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Behaviour : public Component {
public:
    // Before the behaviour's first frame tick.
    virtual void Start() {}
    // Once per frame, in the update phase.
    virtual void Update() { ownUpdate_ = false; }
    // Once per frame, after the timed routines have run.
    virtual void LateUpdate() { ownLateUpdate_ = false; }

    // When this behaviour's ticks may next change anything, as unscaled time
    // (Time::UnscaledTime), if no input comes and no routine wakes first. A window
    // whose world has nothing due sleeps until then (an idle menu, a paused game).
    // A behaviour with a tick of its own needs every frame unless it knows better
    // (a finished animation, a sound that plays on by itself); one without ticks
    // never needs a frame for them.
    static constexpr double kEveryFrame = 0;
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    virtual double NextTickDue() const { return ownUpdate_ || ownLateUpdate_ ? kEveryFrame : kNever; }

    // Runs the routine's first step now; the frame loop resumes it after each wait.
    // It ends with this behaviour's object (destroyed or deactivated).
    void StartRoutine(Routine routine);
    // Ends every routine this behaviour started.
    void StopAllRoutines();

    bool HasStarted() const { return started_; }

private:
    friend class BehaviourScheduler;
    bool started_ = false;
    // Cleared when the frame reaches the empty ticks above: the behaviour has none
    // of its own there.
    bool ownUpdate_ = true, ownLateUpdate_ = true;
};
