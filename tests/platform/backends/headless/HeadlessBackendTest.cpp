// The headless backend under the one frame loop: every frame is exactly 1/60 s
// whatever the time scale, the frame it is shown is the world's draw list (built
// only when read), and a screenshot is refused with the way to get one.
#include "platform/backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"

namespace {
TEST(HeadlessBackendTest, EveryFrameIsOneSixtiethOfASecond) {
    World world;
    HeadlessBackend backend(720, 1280);
    FrameLoop loop(world, backend);
    PointerTracker tracker;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(loop.RunFrame(tracker));
    world.timeScale = 0.5f;
    ASSERT_TRUE(loop.RunFrame(tracker));
    EXPECT_FLOAT_EQ(world.unscaledDeltaTime, 1.0f / 60);
    EXPECT_FLOAT_EQ(world.deltaTime, 0.5f / 60);
    EXPECT_DOUBLE_EQ(world.unscaledTime, 4 * double{1.0f / 60});
    EXPECT_EQ(world.ScreenWidth(), 720);
    EXPECT_EQ(world.ScreenHeight(), 1280);
}

TEST(HeadlessBackendTest, TheFrameShownIsTheWorldsDrawList) {
    World world;
    HeadlessBackend backend(1080, 1800);
    EXPECT_TRUE(backend.LastFrame().items.empty()) << "nothing shown before the first frame";
    FrameLoop loop(world, backend);
    PointerTracker tracker;
    ASSERT_TRUE(loop.RunFrame(tracker));
    ASSERT_TRUE(loop.RunFrame(tracker));
    EXPECT_EQ(backend.FramesPresented(), 2);
    EXPECT_EQ(&backend.LastFrame(), &world.LastDrawList());
}

TEST(HeadlessBackendTest, AScreenshotSaysItNeedsAWindow) {
    HeadlessBackend backend(1080, 1800);
    std::string error;
    EXPECT_FALSE(backend.SaveScreenshot("shot.png", error));
    EXPECT_NE(error.find("screenshot needs a window: run without --headless"), std::string::npos) << error;
}
}  // namespace
