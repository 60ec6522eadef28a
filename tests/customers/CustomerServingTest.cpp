// A player builds a dish on a plate and carries it to a customer: the reach
// test darkens whoever would receive it, and letting go hands the dish over.
#include <gtest/gtest.h>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/render/Renderer.h"
#include "tests/support/GameScene.h"

namespace {
const Vector3 kSeat{-0.73f, 2.6f, 0.2f};

class CustomerServingTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        h.UseTouch(GetParam());
        h.AddAudioPlayers();
        h.Load("Game");
        // Our customer only: every seat counts as taken for the controller.
        for (size_t seat = 0; seat < h.Controller()->availableSeatForCustomers.size(); ++seat)
            h.Controller()->availableSeatForCustomers[seat] = false;
        h.Seconds(4.6f);  // the dispensers open when the start delay ends
        customer = h.SpawnCustomer("Customer-Ann", kSeat, 1, [](CustomerController& t) {
            t.order.customerNeeds = 2;  // cheese sandwich: 1, 5, 10
            t.order.askingSideRequestChance = 0;
            t.order.sideReqWithNoMainOrderChance = 0;
        });
        h.Seconds(2);
        ASSERT_TRUE(customer->isOnSeat);
    }

    void Stack(const std::vector<std::string>& dispensers, const std::string& plate) {
        for (const std::string& d : dispensers) {
            h.Drag(h.PositionOf(d), h.PositionOf(plate));
            h.Frames(20);  // the dispenser and the plate rest a moment
        }
    }
    Color Tint() { return customer->patience.customerBody->GetComponent<Renderer>()->material.color; }

    GameScene h;
    CustomerController* customer = nullptr;
};
}  // namespace

TEST_P(CustomerServingTest, CarryingTheRightDishToTheCustomerGetsItPaid) {
    Stack({"Ingredient-01", "Ingredient-05", "Ingredient-10"}, "serverPlate-2");
    const Vector3 plate = h.PositionOf("serverPlate-2");
    const Vector3 there = customer->transform().position() + Vector3(0, -0.5f, 0);

    h.Press(plate);
    h.MoveTo(Vector3(plate.x, 0.2f, 0), 6);
    EXPECT_FALSE(customer->reach.isCloseEnoughToDelivery);
    EXPECT_EQ(Tint(), Color(1, 1, 1, 1));
    h.MoveTo(there, 6);
    h.MoveTo(there, 2);
    EXPECT_TRUE(customer->reach.isCloseEnoughToDelivery);
    EXPECT_EQ(Tint(), Color(0.5f, 0.5f, 0.5f, 1)) << "the customer who would receive it darkens";
    h.Release();

    EXPECT_TRUE(customer->isLeaving);
    EXPECT_EQ(customer->patience.moodIndex, 2);
    EXPECT_GT(Session().wallet.totalMoneyMade(), 15);
    EXPECT_TRUE(h.Played(2));
}

TEST_P(CustomerServingTest, TheWrongStackIsRefused) {
    Stack({"Ingredient-01", "Ingredient-10", "Ingredient-05"}, "serverPlate-1");
    h.Drag(h.PositionOf("serverPlate-1"), customer->transform().position() + Vector3(0, -0.5f, 0), 12);
    EXPECT_TRUE(customer->isLeaving);
    EXPECT_EQ(customer->patience.moodIndex, 3);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
    EXPECT_TRUE(h.Played(1));
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, CustomerServingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });
