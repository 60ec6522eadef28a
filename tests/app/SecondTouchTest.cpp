// A second finger in a script: it goes down and up on its own while the first
// pointer carries on, and lifting one that is not down is a failed step.
#include <gtest/gtest.h>

#include <sstream>

#include "app/GameLoop.h"
#include "app/ScriptRunner.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "tests/support/GameHarness.h"

namespace {
int RunScript(ScriptRunner& runner, const std::string& text) {
    std::istringstream script(text);
    return runner.Run(script, "test");
}

TEST(SecondTouchTest, TheSecondFingerJoinsAndLeavesBesideTheFirst) {
    GameHarness h;
    h.Load("Menu");
    HeadlessBackend backend(h.world().ScreenWidth(), h.world().ScreenHeight());
    GameLoop loop(h.world(), backend);
    PointerTracker tracker;
    ScriptRunner runner(loop, tracker);
    ASSERT_EQ(RunScript(runner, "touch\npress @0,0\nsecond-touch @1,1\nframes 1\n"), 0);
    EXPECT_EQ(h.world().Pointer().touchCount, 2);
    ASSERT_EQ(RunScript(runner, "second-release\nframes 2\n"), 0);
    EXPECT_EQ(h.world().Pointer().touchCount, 1) << "the first finger is still down";
    EXPECT_TRUE(h.world().Pointer().primaryHeld);
}

TEST(SecondTouchTest, LiftingASecondFingerThatIsNotDownFails) {
    GameHarness h;
    h.Load("Menu");
    HeadlessBackend backend(h.world().ScreenWidth(), h.world().ScreenHeight());
    GameLoop loop(h.world(), backend);
    PointerTracker tracker;
    ScriptRunner runner(loop, tracker);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunScript(runner, "second-release\n"), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("test:1: second-release needs a second finger down"),
              std::string::npos);
}
}  // namespace
