// The pointer as a hand plays it: what each frame of a gesture shows the game,
// for the mouse and for a finger.
#include "app/PointerDriver.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what the game would read in each frame the driver asks for; refuses
// frames after `framesLeft` (a window that was closed).
struct RecordedFrames {
    PointerTracker tracker;
    std::vector<PointerFrame> seen;
    int framesLeft = 1000;
    PointerDriver driver{tracker, [this] {
                             if (framesLeft-- <= 0) return false;
                             seen.push_back(tracker.NextFrame());
                             return true;
                         }};
};

void ExpectAt(const PointerFrame& f, Vector2 at, const char* what) {
    EXPECT_FLOAT_EQ(f.pointerPosition.x, at.x) << what;
    EXPECT_FLOAT_EQ(f.pointerPosition.y, at.y) << what;
}

TEST(PointerDriverTest, ADragIsAPressEvenStepsAFrameAndARelease) {
    for (bool touch : {false, true}) {
        SCOPED_TRACE(touch ? "touch" : "mouse");
        RecordedFrames r;
        r.driver.UseTouch(touch);
        ASSERT_TRUE(r.driver.Drag({0, 0}, {40, 80}, 4));
        ASSERT_EQ(r.seen.size(), 6u) << "press, four steps, release";
        EXPECT_TRUE(r.seen[0].primaryWentDown);
        EXPECT_TRUE(r.seen[0].primaryHeld);
        ExpectAt(r.seen[0], {0, 0}, "press");
        for (int step = 1; step <= 4; ++step) {
            EXPECT_TRUE(r.seen[step].primaryHeld);
            EXPECT_FALSE(r.seen[step].primaryWentDown);
            ExpectAt(r.seen[step], {10.0f * step, 20.0f * step}, "step");
        }
        EXPECT_TRUE(r.seen[5].primaryWentUp);
        EXPECT_FALSE(r.seen[5].primaryHeld);
        ExpectAt(r.seen[5], {40, 80}, "release");
        EXPECT_EQ(r.seen[0].touchCount, touch ? 1 : 0);
        if (touch) {
            EXPECT_EQ(r.seen[0].firstTouchPhase, TouchPhase::Began);
            EXPECT_EQ(r.seen[2].firstTouchPhase, TouchPhase::Moved);
            EXPECT_EQ(r.seen[5].firstTouchPhase, TouchPhase::Ended);
        }
        EXPECT_FALSE(r.driver.held());
    }
}

// A closed window ends the gesture at once: no step is tried after the frame
// that could not run.
TEST(PointerDriverTest, AFrameThatCannotRunStopsTheGesture) {
    RecordedFrames r;
    r.framesLeft = 2;
    EXPECT_FALSE(r.driver.Drag({0, 0}, {60, 0}, 6));
    EXPECT_EQ(r.seen.size(), 2u);
    EXPECT_LT(r.framesLeft, 0) << "the third frame was asked for once";
    EXPECT_GT(r.framesLeft, -2) << "and nothing after it";
}

// A new press, or a change of device, first lifts a pointer still held, within
// the same frame: the game never sees two pointers held at once.
TEST(PointerDriverTest, AHeldPointerIsLiftedBeforeAPressOrADeviceChange) {
    RecordedFrames r;
    ASSERT_TRUE(r.driver.Press({5, 5}));
    r.driver.UseTouch(true);
    EXPECT_FALSE(r.driver.held());
    ASSERT_TRUE(r.driver.Press({30, 40}));
    ASSERT_TRUE(r.driver.Press({50, 60}));
    ASSERT_EQ(r.seen.size(), 3u);
    EXPECT_EQ(r.seen[1].touchCount, 1);
    ExpectAt(r.seen[1], {30, 40}, "the finger, not the mouse");
    EXPECT_EQ(r.seen[2].touchCount, 1) << "the first finger was lifted";
    EXPECT_TRUE(r.driver.held());
    ASSERT_TRUE(r.driver.Release());
    ExpectAt(r.seen[3], {50, 60}, "the second finger comes up where it went down");
    EXPECT_EQ(r.seen[3].touchCount, 0);
}

}  // namespace
