// The desktop window opens portrait, as large as the display's free area fits, and
// keeps a readable least size on scaled desktops.
#include <gtest/gtest.h>

#include "platform/backends/sdl/WindowFit.h"

namespace {

struct FitCase {
    int usableW, usableH;
    float scale;
    int width, height;
};

class WindowFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(WindowFitTest, FillsTheUsableHeightInPortrait) {
    const FitCase c = GetParam();
    const WindowSize s = WindowFit::Default(c.usableW, c.usableH, c.scale);
    EXPECT_EQ(s.width, c.width);
    EXPECT_EQ(s.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowFitTest,
    ::testing::Values(FitCase{1920, 1040, 1, 573, 956},     // a full-HD desktop under a panel
                      FitCase{3840, 2100, 2, 1159, 1932},   // a 4K desktop at 200 %: twice the pixels, same look
                      FitCase{800, 2000, 1, 800, 1333},     // a narrow display limits the width instead
                      FitCase{640, 400, 2, 720, 1200}));     // a tiny one still gets the least size at its scale

TEST(WindowFitTest, TheLeastSizeGrowsWithTheDisplayScale) {
    EXPECT_EQ(WindowFit::Minimum(1).width, 360);
    EXPECT_EQ(WindowFit::Minimum(1).height, 600);
    EXPECT_EQ(WindowFit::Minimum(2).width, 720);
    EXPECT_EQ(WindowFit::Minimum(1.5f).height, 900);
}

}  // namespace
