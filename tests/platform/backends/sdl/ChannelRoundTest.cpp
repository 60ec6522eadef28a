// Pixel maths rounds inline; it must give exactly what std::lround gives, or shapes
// and resampled glyphs would change by a shade.
#include "platform/backends/sdl/ChannelRound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

TEST(ChannelRoundTest, RoundsLikeLroundOverTheRangePixelsUse) {
    std::vector<float> values;
    for (int k = 0; k <= 255 * 64; ++k) values.push_back(k / 64.0f);  // halves and quarters exactly
    for (int n = 0; n <= 255; ++n) {
        const float half = n + 0.5f;  // just either side of each half
        values.push_back(std::nextafter(half, 0.0f));
        values.push_back(std::nextafter(half, 1000.0f));
    }
    values.push_back(0.49999997f);  // where adding 0.5 and truncating would round up
    values.push_back(70000.5f);
    for (float v : values) ASSERT_EQ(RoundNonNegative(v), std::lround(v)) << v;
}

}  // namespace
