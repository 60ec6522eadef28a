#include "platform/core/Random.h"

#include <random>

namespace {
std::mt19937& engine() {
    static std::mt19937 e(1);
    return e;
}
}  // namespace

void Random::Seed(uint32_t seed) { engine().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Our own mapping rather than std::uniform_int_distribution, whose results differ
    // between standard libraries: the same seed must replay on every build.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    uint64_t draw;
    do {
        draw = engine()();
    } while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::Value() { return static_cast<float>(engine()() / 4294967295.0); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }
