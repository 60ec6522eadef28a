#pragma once
// A component with frame ticks and timed routines: the game's code lives here.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class Behaviour : public Component {
public:
    // Before the behaviour's first frame tick.
    virtual void Start() {}
    // Once per frame, in the update phase.
    virtual void Update() {}
    // Once per frame, after the timed routines have run.
    virtual void LateUpdate() {}

    // Runs the routine's first step now; the frame loop resumes it after each wait.
    // It ends with this behaviour's object (destroyed or deactivated).
    void StartRoutine(Routine routine);
    // Ends every routine this behaviour started.
    void StopAllRoutines();

    bool HasStarted() const { return started_; }

private:
    friend class BehaviourScheduler;
    bool started_ = false;
};
