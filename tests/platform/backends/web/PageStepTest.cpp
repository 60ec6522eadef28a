// A page's frame steps by the real time since the last one, between 1/240 s and
// 1/15 s; the first frame is 1/60 s.
#include "platform/backends/web/PageStep.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    double lastMs, nowMs, seconds;
};

TEST(PageStepTest, TheRealTimeSinceTheLastFrameWithinItsBounds) {
    const Case cases[] = {
        {0, 5000, 1.0 / 60},                     // the first frame
        {1000, 1000 + 1000.0 / 120, 1.0 / 120},  // a 120 Hz screen
        {1000, 1060, 0.06},                      // just under the longest
        {1000, 1000 + 1000.0 / 15, 1.0 / 15},
        {1000, 1070, 1.0 / 15},  // just over: held to the longest
        {1000, 9000, 1.0 / 15},  // back from the background
        {1000, 1005, 0.005},     // just over the shortest
        {1000, 1000 + 1000.0 / 240, 1.0 / 240},
        {1000, 1004, 1.0 / 240},  // just under: held to the shortest
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PageStep::Seconds(c.lastMs, c.nowMs), c.seconds, 1e-12) << c.lastMs << " -> " << c.nowMs;
}
}  // namespace
