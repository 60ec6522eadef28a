// What game code reads each frame: the first touch's phase (a lifted touch is
// reported once as Ended) and the primary button, from the backend's readings.
#include "platform/input/Input.h"

#include "platform/core/World.h"
#include "platform/input/PointerTracker.h"

#include <gtest/gtest.h>

namespace {

// Feeds raw touch events to a PointerTracker, hands the resulting frame to the World, steps it,
// and then compares what the static Input calls report. One expected row covers the touch and the
// primary button together, because a single finger drives both.
struct Expected {
    int touchCount;
    TouchPhase phase;
    bool held, down, up;
};

void ExpectReadings(const Expected& e, Vector2 at) {
    EXPECT_EQ(Input::TouchCount(), e.touchCount);
    EXPECT_EQ(Input::GetTouch(0).phase, e.phase);
    EXPECT_EQ(Input::GetTouch(0).position, at);
    EXPECT_EQ(Input::GetMouseButton(0), e.held);
    EXPECT_EQ(Input::GetMouseButtonDown(0), e.down);
    EXPECT_EQ(Input::GetMouseButtonUp(0), e.up);
    EXPECT_FALSE(Input::GetMouseButton(1) || Input::GetMouseButtonDown(1) || Input::GetMouseButtonUp(1));
    EXPECT_EQ(Input::MousePosition(), at);
}

TEST(InputTest, TouchLifeReadsAsBeganMovedStationaryEndedThenNothing) {
    World world;
    PointerTracker tracker;
    // One call is one game frame. The reading must be set before Step, and NextFrame is taken once
    // per step so that one-frame states such as Began are seen exactly once.
    auto frame = [&] {
        world.SetPointer(tracker.NextFrame());
        world.Step(1 / 60.0f);
    };
    tracker.TouchDown(7, {10, 20});
    frame();
    ExpectReadings({1, TouchPhase::Began, true, true, false}, {10, 20});
    tracker.TouchMove(7, {30, 40});
    frame();
    ExpectReadings({1, TouchPhase::Moved, true, false, false}, {30, 40});
    frame();
    ExpectReadings({1, TouchPhase::Stationary, true, false, false}, {30, 40});
    tracker.TouchUp(7, {35, 45});
    frame();
    // On the lift frame the count is already 0 while touch 0 still carries Ended and the lift
    // position, so code that checks the count first won't see the end of the touch.
    ExpectReadings({0, TouchPhase::Ended, false, false, true}, {35, 45});
    frame();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0, 0)) << "no touch to report";
    EXPECT_EQ(Input::MousePosition(), Vector2(35, 45)) << "the pointer stays where it was let go";
    // An index with no touch behind it reads as a touch at the origin.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 0));
}

}  // namespace
