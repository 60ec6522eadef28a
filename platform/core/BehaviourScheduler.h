#pragma once
// The behaviours of one World and their frame ticks: Start before the first tick,
// then Update and LateUpdate once a frame, for enabled behaviours on live, active
// objects.
#include <cstddef>
#include <vector>

class Behaviour;
class TickOrder;

class BehaviourScheduler {
public:
    explicit BehaviourScheduler(TickOrder& order) : order_(order) {}

    void Add(Behaviour* b) { behaviours_.push_back(b); }
    // Leaves a gap until Compact, so a phase running now keeps its places.
    void Remove(Behaviour* b);

    // Behaviours made by a Start also start this frame.
    void RunStarts();
    // Behaviours made during this phase wait for their Start in the next frame.
    void RunUpdates(bool late);
    void Compact();
    // The earliest unscaled time a ticking behaviour's ticks may change anything
    // (Behaviour::NextTickDue); Behaviour::kEveryFrame while one has yet to start.
    double NextTickDue() const;

private:
    TickOrder& order_;
    std::vector<Behaviour*> behaviours_;  // creation order, nulls until Compact
    bool dirty_ = false;
};
