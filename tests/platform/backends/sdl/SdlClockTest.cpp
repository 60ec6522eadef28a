// The window's clock choosing its wait from the frames ahead that have nothing
// due, with a wait that returns at once and says how long it "waited": the
// deadline is the frame after the quiet ones, and the frames counted as gone by
// are those whose beat has begun, never more than were quiet.
#include "platform/backends/sdl/SdlClock.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct FakeWait {
    std::vector<double> asked;  // the longest wait of each call
    double waited = 0;          // what every call reports
};

SdlClock ClockOn(FakeWait& fake) {
    return SdlClock([&fake](double seconds) {
        fake.asked.push_back(seconds);
        return fake.waited;
    });
}

FrameEnd Quiet(int frames) {
    FrameEnd end;
    end.quietFrames = frames;
    return end;
}

TEST(SdlClockTest, SleepsUntilTheFrameAfterTheQuietOnes) {
    const double p = 1.0 / 60;
    struct Case {
        double waited;
        int framesGone;
    };
    // 119 quiet frames at 60 a second: the 120th is due 2 s after this one.
    const Case cases[] = {
        {2.0, 119},            // woken at the deadline
        {2.0 + p, 119},        // woken late: still no more than were quiet
        {119 * p, 119},        // the last quiet frame's beat has just begun
        {119 * p - 1e-4, 118}, // just before it
        {0.5, 30},             // input came after half a second
        {p - 1e-4, 0},         // input came within the first frame's beat
        {0, 0},
    };
    for (const Case& c : cases) {
        FakeWait fake;
        fake.waited = c.waited;
        SdlClock clock = ClockOn(fake);
        EXPECT_EQ(clock.AwaitNextFrame(Quiet(119)), c.framesGone) << "waited " << c.waited;
        ASSERT_EQ(fake.asked.size(), 1u);
        EXPECT_NEAR(fake.asked[0], 2.0, 1e-12);
    }
}

TEST(SdlClockTest, TheDeadlineFollowsTheTargetFrameRate) {
    FakeWait fake;
    fake.waited = 0.3;
    SdlClock clock = ClockOn(fake);
    FrameEnd end = Quiet(9);
    end.targetFps = 30;
    EXPECT_EQ(clock.AwaitNextFrame(end), 9);
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_NEAR(fake.asked[0], 10.0 / 30, 1e-12);
}

TEST(SdlClockTest, AnUnpacedClockNeverWaits) {
    FakeWait fake;
    fake.waited = 1;
    SdlClock clock = ClockOn(fake);
    clock.SetPaced(false);
    EXPECT_EQ(clock.LongestSleep(), 0);
    EXPECT_EQ(clock.AwaitNextFrame(Quiet(119)), 0);
    EXPECT_TRUE(fake.asked.empty());
    clock.SetPaced(true);
    EXPECT_EQ(clock.LongestSleep(), SdlClock::kLongestSleep);
}

// A paused frame that drew nothing, with frames due all the same (a customer's
// routine steps every frame), waits for input with the world standing still:
// no frame is counted as gone by.
TEST(SdlClockTest, APausedFrameWithSomethingDueWaitsWithoutCountingFrames) {
    FakeWait fake;
    fake.waited = FramePacer::kIdleWait;
    SdlClock clock = ClockOn(fake);
    FrameEnd end;
    end.timeScale = 0;
    EXPECT_EQ(clock.AwaitNextFrame(end), 0);
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_DOUBLE_EQ(fake.asked[0], FramePacer::kIdleWait);
}

}  // namespace
