// The chances a customer's order is drawn with, measured over thousands of
// seeded orders: a drink alone, a dish with a drink, and which dish, which drink
// and which name it gets. Each tolerance is about three standard deviations, so
// a chance 0.05 off fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "customers/CustomerOrder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/GameHarness.h"

namespace {
constexpr int kOrders = 4000;
constexpr int kDishes = 3;
constexpr int kDrinks = 4;

struct Tally {
    int drinkOnly = 0, dishAndDrink = 0, dishAlone = 0;
    std::vector<int> dishes = std::vector<int>(kDishes);
    std::vector<int> drinks = std::vector<int>(kDrinks);
    int lowestName = 1 << 30, highestName = 0;
};

// Orders `kOrders` times with the chances of the customer templates.
Tally DrawOrders() {
    GameObject* customer = GameObject::Create("Customer");
    CustomerOrder order;
    for (int i = 0; i < kDishes; ++i) order.availableProducts.emplace_back(GameObject::Create("Dish"));
    for (int i = 0; i < kDrinks; ++i) order.availableSideReqs.emplace_back(GameObject::Create("Drink"));
    EXPECT_FLOAT_EQ(order.askingSideRequestChance, 0.4f);
    EXPECT_FLOAT_EQ(order.sideReqWithNoMainOrderChance, 0.2f);

    Tally t;
    for (int i = 0; i < kOrders; ++i) {
        order.Reset();
        order.customerNeeds = 0;  // chosen on creation
        order.Choose(*customer, 30);
        if (i % 500 == 0) Log::Clear();
        const int number = std::stoi(customer->name().substr(std::string("Customer_").size()));
        t.lowestName = std::min(t.lowestName, number);
        t.highestName = std::max(t.highestName, number);
        if (order.isOnlyAskingForDrink) ++t.drinkOnly;
        else if (order.customerSideReq != -1) ++t.dishAndDrink;
        else ++t.dishAlone;
        if (!order.isOnlyAskingForDrink && order.customerNeeds >= 0 && order.customerNeeds < kDishes)
            ++t.dishes[order.customerNeeds];
        if (order.customerSideReq >= 0 && order.customerSideReq < kDrinks) ++t.drinks[order.customerSideReq];
    }
    return t;
}

class OrderChance : public ::testing::Test {
protected:
    GameHarness h;  // an engine with its seeded random numbers; no scene needed
    Tally t = DrawOrders();
};
}  // namespace

TEST_F(OrderChance, AFifthOfTheCustomersWantADrinkAlone) { EXPECT_NEAR(t.drinkOnly / double(kOrders), 0.2, 0.02); }

TEST_F(OrderChance, FourInTenOfTheDishesComeWithADrink) {
    const int dishOrders = t.dishAndDrink + t.dishAlone;
    ASSERT_GT(dishOrders, kOrders / 2);
    EXPECT_NEAR(t.dishAndDrink / double(dishOrders), 0.4, 0.025);
}

TEST_F(OrderChance, EveryDishAndEveryDrinkIsAsLikelyAsAnother) {
    const int dishOrders = t.dishAndDrink + t.dishAlone;
    for (int d = 0; d < kDishes; ++d)
        EXPECT_NEAR(t.dishes[d] / double(dishOrders), 1.0 / kDishes, 0.03) << "dish " << d;
    const int drinkOrders = t.dishAndDrink + t.drinkOnly;
    for (int d = 0; d < kDrinks; ++d)
        EXPECT_NEAR(t.drinks[d] / double(drinkOrders), 1.0 / kDrinks, 0.03) << "drink " << d;
}

TEST_F(OrderChance, CustomersAreNumberedFrom100To9999) {
    EXPECT_GE(t.lowestName, 100);
    EXPECT_LE(t.highestName, 9999);
    EXPECT_LT(t.lowestName, 150) << "the low end is drawn";
    EXPECT_GT(t.highestName, 9950) << "the high end is drawn";
}
