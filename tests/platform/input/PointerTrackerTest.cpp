// The per-frame pointer readings built from raw mouse and touch events.
#include <gtest/gtest.h>

#include "platform/input/PointerTracker.h"

namespace {

// Sends raw events to a PointerTracker and reads one PointerFrame per NextFrame call, which takes
// in the events since the previous call. Going down and going up are each reported for one frame
// only, while held state and position carry over. Touch and mouse share the primary button and the
// pointer position, but only fingers add to the touch count.
TEST(PointerTrackerTest, AFingerReportsThroughTheFirstTouchAndThePrimaryButton) {
    PointerTracker t;
    t.TouchDown(7, {10, 20});
    PointerFrame f = t.NextFrame();
    EXPECT_EQ(f.touchCount, 1);
    EXPECT_EQ(f.firstTouchPhase, TouchPhase::Began);
    EXPECT_TRUE(f.primaryHeld);
    EXPECT_TRUE(f.primaryWentDown);
    EXPECT_EQ(f.pointerPosition, (Vector2{10, 20}));

    f = t.NextFrame();  // the finger stays still
    EXPECT_EQ(f.firstTouchPhase, TouchPhase::Stationary);
    EXPECT_FALSE(f.primaryWentDown);

    t.TouchMove(7, {30, 40});
    f = t.NextFrame();
    EXPECT_EQ(f.firstTouchPhase, TouchPhase::Moved);
    EXPECT_EQ(f.firstTouchPosition, (Vector2{30, 40}));

    t.TouchUp(7, {30, 40});
    f = t.NextFrame();
    EXPECT_EQ(f.touchCount, 0);
    EXPECT_FALSE(f.primaryHeld);
    EXPECT_TRUE(f.primaryWentUp);
    f = t.NextFrame();
    EXPECT_EQ(f.pointerPosition, (Vector2{30, 40})) << "the pointer keeps the last touch position";
    EXPECT_FALSE(f.primaryWentUp);
}

TEST(PointerTrackerTest, WithTwoFingersThePointerIsUpOnlyWhenBothAreLifted) {
    PointerTracker t;
    t.TouchDown(1, {0, 0});
    // This frame uses up the first finger's press, so that a press seen in the next one could only
    // come from the second finger.
    t.NextFrame();
    t.TouchDown(2, {50, 50});
    PointerFrame f = t.NextFrame();
    EXPECT_EQ(f.touchCount, 2);
    EXPECT_FALSE(f.primaryWentDown) << "a second finger is not a new press";
    t.TouchUp(1, {0, 0});
    f = t.NextFrame();
    // The finger that started the press is gone, but the other one keeps the button held.
    EXPECT_TRUE(f.primaryHeld);
    t.TouchUp(2, {50, 50});
    f = t.NextFrame();
    EXPECT_FALSE(f.primaryHeld);
}

TEST(PointerTrackerTest, TheMouseGoesDownOnceAndMovesWhileHeld) {
    PointerTracker t;
    t.MouseMove({5, 5});
    // Moving without a press must not count as holding. The call also closes that frame before the
    // press begins.
    EXPECT_FALSE(t.NextFrame().primaryHeld);
    t.MouseDown({5, 5});
    PointerFrame f = t.NextFrame();
    EXPECT_TRUE(f.primaryWentDown);
    EXPECT_EQ(f.touchCount, 0);
    t.MouseMove({9, 9});
    f = t.NextFrame();
    EXPECT_FALSE(f.primaryWentDown);
    EXPECT_TRUE(f.primaryHeld);
    EXPECT_EQ(f.pointerPosition, (Vector2{9, 9}));
    t.MouseUp({9, 9});
    f = t.NextFrame();
    EXPECT_FALSE(f.primaryHeld);
    EXPECT_TRUE(f.primaryWentUp);
}

}  // namespace
