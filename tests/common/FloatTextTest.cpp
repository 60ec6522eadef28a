// Log lines show numbers the same in the browser, whose library writes floats
// through printf, as on the desktop, whose library has to_chars.
#include "common/FloatText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(FloatTextTest, ThePrintfTextIsTheShortestThatReadsBackAsToCharsWritesIt) {
    const float values[] = {30.0f,
                            2.1666646f,
                            0.4f,
                            -1.5f,
                            1e-7f,
                            123456789.0f,
                            1e20f,
                            0.0f,
                            -0.0f,
                            1.0f / 3,
                            16777216.0f,
                            3.4028235e38f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity()};
    for (float v : values) EXPECT_EQ(PrintfFloatText(v), FloatText(v)) << v;
}

}  // namespace
