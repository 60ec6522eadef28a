#pragma once
// The timed routines of one World: started by behaviours, resumed by the frame
// once their wait is over, ended with their host. A routine's frame is destroyed
// as soon as its host goes (its locals may refer to the host), except the one
// running at that moment, which goes once it suspends.
#include <cstddef>
#include <vector>

#include "platform/core/FrameDue.h"
#include "platform/core/ObjectId.h"
#include "platform/core/Routine.h"

class Behaviour;
struct Clock;
class TickOrder;

class RoutineScheduler {
public:
    RoutineScheduler(const Clock& clock, TickOrder& order) : clock_(clock), order_(order) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the first step now, inside the caller.
    void Start(Behaviour* host, Routine routine);
    void StopAllOf(const Behaviour* host);
    // The host objects are being destroyed: their frames go now.
    void EndAllOn(const std::vector<ObjectId>& hosts);
    // The host objects left the scene's activity: their routines end.
    void StopAllOn(const std::vector<ObjectId>& hosts);
    // Resumes every routine whose wait is over.
    void Run();
    // Destroys the frames of ended routines.
    void Compact();
    void EndAll();
    size_t RunningCount() const;
    // When a running routine next wakes: the next frame, or the scaled game time
    // its Seconds wait ends.
    FrameDue NextWake() const;
    // The host object of every routine still running, one entry per routine.
    std::vector<ObjectId> RunningHosts() const;

private:
    struct Record {
        Routine::Handle handle;  // null once the frame is gone
        ObjectId host;
        const Behaviour* owner;
        bool dead;
    };
    void Resume(Routine::Handle h);
    bool IsResuming(Routine::Handle h) const;

    const Clock& clock_;
    TickOrder& order_;
    std::vector<Record> records_;
    std::vector<Routine::Handle> resuming_;  // frames running right now, innermost last
};
