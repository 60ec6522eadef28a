#pragma once
// One career level played by the balance bot from the career map: a fresh
// engine with an in-memory store, the players made by "Init" as a run makes
// them, progress set so that the level is open, the level's button clicked
// through the pointer, and the game played to its end at the given pace.
#include <cstdint>

#include "balance/BalancePace.h"

struct LevelResult {
    int level = 0;
    uint32_t seed = 0;
    int goal = 0;   // the level's money target
    int limit = 0;  // its time limit, in seconds
    bool won = false;
    int money = 0;         // made by the end (or when the goal was met)
    float timeToGoal = 0;  // seconds since the game scene opened, when won
    int stars = 0;
    int paid = 0;     // customers who paid
    int refused = 0;  // plates or drinks refused
    int thrown = 0;   // plates and burnt ingredients thrown away
};

// Plays career level `level` (its button "MissionButton-" + level) with random
// seed `seed`. Fails with a message naming the level when the map has no such
// button or the game scene does not open.
LevelResult PlayLevel(int level, uint32_t seed, const BalancePace& pace);
