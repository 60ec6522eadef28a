// A customer's walk to its seat: its bob follows the game clock shifted by the
// customer's own random phase, so customers coming together do not bob as one.
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/Time.h"
#include "tests/support/GameScene.h"

namespace {
// No customer comes from the game itself: this test makes its own.
void KeepOtherCustomersAway() { Session().gameIsFinished = true; }

TEST(WalkInTest, TheBobFollowsTheClockShiftedByTheCustomersOwnPhase) {
    GameScene h;
    h.Load("Game");
    KeepOtherCustomersAway();
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, 2);
    const float baseY = c->walk.startingPosition.y + c->walk.clientOffsetY;
    for (int frame = 0; frame < 12; ++frame) {
        h.Frames(1);
        const float y = c->transform().position().y;
        EXPECT_FLOAT_EQ(y, baseY + std::sin((Time::GameTime() + c->walk.timeVariance) * 10) / c->walk.ySineDivision)
            << "frame " << frame;
    }
    EXPECT_GT(c->walk.timeVariance, 0.0f) << "the phase is drawn from 0 to 1";
    EXPECT_LT(c->walk.timeVariance, 1.0f);
}

}  // namespace
