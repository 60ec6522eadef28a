#pragma once
// Seeded uniform random numbers for the whole run; the same seed replays a game.
// The numbers come from the current Engine, seeded by its Boot.
#include <cstdint>

class Random {
public:
    static void Seed(uint32_t seed);
    // A whole number from min up to max - 1; min when max <= min.
    static int Range(int min, int max);
    // A real number from min to max.
    static float Range(float min, float max);
    // A real number from 0 to 1.
    static float Value();
};
