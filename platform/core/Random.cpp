#include "platform/core/Random.h"

#include "platform/core/Engine.h"

void Random::Seed(uint32_t seed) { Engine::Current().SeedRandom(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Our own mapping rather than std::uniform_int_distribution, whose results differ
    // between standard libraries: the same seed must replay on every build.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do { draw = Engine::Current().NextRandom(); } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(Engine::Current().NextRandom() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }
