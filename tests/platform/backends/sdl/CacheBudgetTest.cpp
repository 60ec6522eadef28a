// The painter's texture budget follows the screen: three screens' worth of pixels,
// never less than the floor a tiny window still needs.
#include "platform/backends/sdl/CacheBudget.h"

#include <gtest/gtest.h>

namespace {

TEST(CacheBudgetTest, TexturesKeepThreeScreensOfPixelsAboveAFloor) {
    const size_t floor = size_t{4} << 20;
    struct Case {
        int width, height;
        size_t expected;
    };
    const Case cases[] = {
        {1080, 1800, size_t{3} * 1080 * 1800 * 4},  // the reference screen: about 22 MB
        {565, 942, size_t{3} * 565 * 942 * 4},      // the desktop window
        {512, 683, size_t{3} * 512 * 683 * 4},      // just above the floor
        {512, 682, floor},                          // just below it
        {0, 0, floor},                              // a window not shown yet
        {-1, 900, floor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CacheBudget::Textures(c.width, c.height), c.expected) << c.width << "x" << c.height;
}

}  // namespace
