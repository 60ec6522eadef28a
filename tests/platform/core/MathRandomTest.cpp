// Smoothstep and the seeded random numbers the game draws its chances from.
#include <gtest/gtest.h>

#include <map>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

namespace {

TEST(MathfTest, SmoothStepClampsThenEases) {
    struct Case {
        float t, expected;
    };
    // The curve is 3t² - 2t³: for 0.25 that is 0.1875 - 0.03125 = 0.15625. -1 and 3 are clamped to
    // 0 and 1 first.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.25f, 0.15625f}, Case{0.5f, 0.5f}, Case{1, 1}, Case{3, 1}})
        EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 1, c.t), c.expected) << c.t;
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(2, 4, 0.5f), 3);
}

TEST(RandomTest, WholeNumbersRunFromTheLowerBoundUpToTheUpperBoundMinusOne) {
    Engine engine;
    Random::Seed(42);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) seen[Random::Range(0, 4)]++;
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen.begin()->first, 0);
    EXPECT_EQ(seen.rbegin()->first, 3);
    // 4000 draws over four values average 1000 each, with a standard deviation of about 27, so 120
    // is a wide margin. The fixed seed makes the counts repeat.
    for (auto [value, count] : seen) EXPECT_NEAR(count, 1000, 120) << value;
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its lower bound";
    // The upper bound is left out, so -3 is the only number in this range.
    EXPECT_EQ(Random::Range(-3, -2), -3);
}

TEST(RandomTest, TheSameSeedReplaysTheSameDraws) {
    Engine engine;
    Random::Seed(9);
    std::vector<float> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Value());
    Random::Seed(9);
    for (float f : first) EXPECT_EQ(Random::Value(), f);
    for (int i = 0; i < 1000; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0);
        // Unlike the whole numbers, Value may reach its upper end, so 1 is allowed.
        ASSERT_LE(v, 1);
    }
}

}  // namespace
