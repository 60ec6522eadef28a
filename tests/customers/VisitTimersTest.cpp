// The waits of a customer's last moments, each checked a frame before its
// deadline as well as after it: the happy effect 0.3 s after the payment, the
// bubble's pop 0.3 s after the bar's, and the walk off 0.4 s after that.
#include <gtest/gtest.h>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/GameObject.h"
#include "tests/support/GameScene.h"

namespace {
// A seat a step from where customers appear: the customer sits in its first frame.
const Vector3 kNearSeat{-4.99f, 2.6f, 0.2f};
constexpr int kHappySfx = 4;

class VisitTimers : public ::testing::Test {
protected:
    void SetUp() override {
        h.Load("Game");
        Session().gameIsFinished = true;  // no customers but these
        c = h.SpawnCustomer("Customer-Ann", kNearSeat);
        GameScene::OrdersOnlyItsDish(c);
        h.Frames(2);
        ASSERT_TRUE(c->isOnSeat);
    }

    GameScene h;
    CustomerController* c = nullptr;
};
}  // namespace

// 0.3 s is 18 frames of 1/60 s; the sums of frame times may reach it in the 19th.
TEST_F(VisitTimers, TheHappyEffectComesThreeTenthsOfASecondAfterThePayment) {
    c->ReceiveOrder(c->order.productIngredientsIDs);
    ASSERT_EQ(c->patience.moodIndex, 2) << "paid";
    h.Frames(17);
    EXPECT_EQ(GameObject::Find("VisualGfx"), nullptr) << "not yet";
    EXPECT_FALSE(h.Played(kHappySfx));
    h.Frames(3);
    EXPECT_NE(GameObject::Find("VisualGfx"), nullptr);
    EXPECT_EQ(h.TimesPlayed(kHappySfx), 1);
}

TEST_F(VisitTimers, TheBubblePopsThreeTenthsAfterTheBarAndTheWalkOffFollowsFourTenthsLater) {
    Transform& bubble = c->order.requestBubble->transform();
    const float bubbleWidth = bubble.localScale.x;
    const float seatX = c->transform().position().x;
    c->StartRoutine(c->leave());

    h.Frames(17);
    EXPECT_FLOAT_EQ(bubble.localScale.x, bubbleWidth) << "the bubble waits for the bar";
    h.Frames(3);
    EXPECT_NE(bubble.localScale.x, bubbleWidth) << "the bubble's pop has begun";

    // The walk off waits 0.4 s (24 frames) from the bubble's start, in frame 18 or 19.
    h.Frames(21);  // frame 41 since the leave began
    EXPECT_FLOAT_EQ(c->transform().position().x, seatX) << "still at the seat";
    h.Frames(4);
    EXPECT_GT(c->transform().position().x, seatX) << "walking off";
}

TEST_F(VisitTimers, TheSeatIsFreedInTheFrameTheLeaverPassesXSix) {
    MainGameController* game = GameScene::Controller();
    const int seat = c->mySeat;
    const float step = c->walk.customerMoveSpeed / 60;
    game->availableSeatForCustomers[seat] = false;
    Ref<GameObject> customer(c->gameObject());
    c->StartRoutine(c->leave());
    float lastX = customer->transform().position().x;
    for (int frame = 0; frame < 600 && customer; ++frame) {
        lastX = customer->transform().position().x;
        ASSERT_LT(lastX, 6) << "no customer stays on at x = 6 or beyond";
        ASSERT_FALSE(game->availableSeatForCustomers[seat]) << "the seat is kept until x = 6, at " << lastX;
        h.Frames(1);
    }
    EXPECT_FALSE(customer) << "gone";
    EXPECT_TRUE(game->availableSeatForCustomers[seat]);
    EXPECT_GE(lastX + step + 1e-4f, 6) << "it went in the first frame past x = 6";
}
