#include "platform/backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Times are handed in, so the beat is checked without a clock.
TEST(FramePacerTest, KeepsTheBeatAndRestartsAfterAHitch) {
    FramePacer pacer;
    const double p = 1.0 / 50;
    EXPECT_DOUBLE_EQ(pacer.Wait(10.0, 50), 0);             // the first frame sets the beat
    EXPECT_NEAR(pacer.Wait(10.005, 50), p - 0.005, 1e-9);  // due one period after the first
    // Slept to 10.02; a frame of 0.012 s: due at 10.04.
    EXPECT_NEAR(pacer.Wait(10.032, 50), 0.008, 1e-9);
    // A slow frame that finishes a little late does not push the beat: no wait, then back on time.
    EXPECT_DOUBLE_EQ(pacer.Wait(10.065, 50), 0);
    EXPECT_NEAR(pacer.Wait(10.07, 50), 0.01, 1e-9);
    // Far behind (a window drag): start over rather than rush through missed frames.
    EXPECT_DOUBLE_EQ(pacer.Wait(11.0, 50), 0);
    EXPECT_NEAR(pacer.Wait(11.001, 50), p - 0.001, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.Wait(12.0, 0), 0);
}

}  // namespace

// The millisecond sleep stops about a millisecond short of the deadline, so that
// its late wake-ups do not make the frame late; the rest is slept finely.
TEST(FramePacerTest, SleepsCoarselyToAMillisecondBeforeTheDeadline) {
    struct Case {
        double wait;
        uint32_t ms;
    };
    const Case cases[] = {{0, 0},      {-0.004, 0}, {0.0009, 0},    {0.001, 0},  {0.0015, 0},
                          {0.0025, 1}, {0.0105, 9}, {1.0 / 60, 15}, {0.0205, 19}};
    for (const Case& c : cases) EXPECT_EQ(FramePacer::CoarseSleepMs(c.wait), c.ms) << "wait " << c.wait;
}

// Only a paused window that drew nothing may wait for input; a frame that drew, or
// a game whose clock runs (even slowed down), keeps the beat.
TEST(FramePacerTest, OnlyAStillPausedWindowWaitsForInput) {
    struct Case {
        bool drew;
        float timeScale;
        bool idles;
    };
    for (const Case& c : {Case{false, 0, true}, Case{true, 0, false}, Case{false, 1, false}, Case{false, 0.01f, false}})
        EXPECT_EQ(FramePacer::MayIdle(c.drew, c.timeScale), c.idles) << c.drew << " " << c.timeScale;
}
