#pragma once
// The order in which one phase of a frame visits its behaviours or routines:
// creation order, or, with shuffling on, a seeded random order, so that tests can
// show the game never leans on who ticks first. One generator serves every phase,
// so a seed replays the whole run.
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

class TickOrder {
public:
    void SetShuffle(bool on, uint32_t seed);
    bool Shuffled() const { return shuffle_; }
    // 0..count-1 in the order to visit them.
    std::vector<size_t> Order(size_t count);

private:
    bool shuffle_ = false;
    std::mt19937 rng_;
};
