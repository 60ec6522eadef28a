// The pause button is easy to hit with a thumb and stays clear of the rounded
// top corners of a phone screen.
#include <gtest/gtest.h>

#include "platform/render/RectTransform.h"
#include "tests/support/GameScene.h"

namespace {

TEST(PauseButtonTest, IsAtLeast48PointsSquareAndClearOfTheTopCorners) {
    GameScene h(1080, 1800);
    h.Load("Game");
    h.Frames(1);
    const Rect r = h.Find("Button-Pause")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(r.width, 132);
    EXPECT_GE(r.height, 132);
    // A 48-point square in each top corner: 144 px at 1080 px wide.
    const float corner = 144;
    const bool nearTop = r.y < corner;
    EXPECT_FALSE(nearTop && (r.x < corner || r.x + r.width > 1080 - corner)) << r.x << "," << r.y;
    EXPECT_GE(r.x, 0);
    EXPECT_LE(r.x + r.width, 1080);
}

}  // namespace
