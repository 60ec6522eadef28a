// A customer walking off: its patience keeps running down on the way out, and
// its bob follows the game clock alone (no random phase, unlike the walk in).
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/Time.h"
#include "tests/support/GameScene.h"

namespace {
constexpr int kSeatIndex = 2;
const Vector3 kSeat{0.75f, 2.6f, 0.2f};

// No customer comes from the game itself: these tests make their own.
void KeepOtherCustomersAway() { Session().gameIsFinished = true; }

class WalkOff : public testing::Test {
protected:
    void SetUp() override {
        h.Load("Game");
        KeepOtherCustomersAway();
    }

    // A fresh customer walked to its seat, that then refuses an empty plate and
    // has popped its bar and bubble: from the next frame on it walks.
    CustomerController* WalkingOff() {
        CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat, kSeatIndex);
        for (int i = 0; i < 600 && !c->isOnSeat; ++i) h.Frames(1);
        EXPECT_TRUE(c->isOnSeat);
        h.Seconds(2);
        c->ReceiveOrder({});
        EXPECT_TRUE(c->isLeaving);
        h.Seconds(0.75f);
        return c;
    }

    GameScene h;
};

TEST_F(WalkOff, PatienceKeepsRunningDownWhileLeaving) {
    CustomerController* c = WalkingOff();
    const float before = c->patience.currentCustomerPatience;
    h.Seconds(0.5f);
    EXPECT_NEAR(c->patience.currentCustomerPatience, before - 0.6f, 0.01f) << "1.2 units a second, leaving or not";
    EXPECT_NEAR(c->patience.patienceBarFgPivot->transform().localScale.y,
                c->patience.currentCustomerPatience / c->patience.customerPatience, 1e-5f);
}

TEST_F(WalkOff, TheBobFollowsTheGameClockAlone) {
    CustomerController* c = WalkingOff();
    const float baseY = c->walk.startingPosition.y + c->walk.clientOffsetY;
    for (int frame = 0; frame < 12; ++frame) {
        const float lastX = c->transform().position().x;
        h.Frames(1);
        const Vector3 p = c->transform().position();
        EXPECT_FLOAT_EQ(p.y, baseY + std::sin(Time::GameTime() * 10) / c->walk.ySineDivision) << "frame " << frame;
        EXPECT_NEAR(p.x - lastX, c->walk.customerMoveSpeed / 60, 1e-4f) << "frame " << frame;
    }
}

}  // namespace
