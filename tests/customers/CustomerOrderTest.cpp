// What customers order and how their request bubble shows it, on the real
// "Game" scene and the real customer templates.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/render/Renderer.h"
#include "serving/SideRequestMover.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
using log_lines::LinesWith;

// The customers of these tests are sent to this seat, so the measured positions do not depend on
// where the game would have put them.
const Vector3 kSeat{0.75f, 2.6f, 0.2f};

void Forget(CustomerController* c) { Destroy(c->gameObject()); }

// Compares x and y only, so an expected point may leave out its depth; a wrong z does not fail
// here.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Each test gets its own freshly loaded "Game" scene. The career tests further down are plain
// tests because they load a level of their own instead.
class CustomerOrderTest : public ::testing::Test {
protected:
    void SetUp() override { h.Load("Game"); }
    GameScene h;
};
}  // namespace

// The kinds exclude each other and their shares add up to 1: 0.2 want only a drink, and of the
// other 0.8 four in ten add a drink (0.8 * 0.4 = 0.32) and six in ten do not (0.8 * 0.6 = 0.48).
TEST_F(CustomerOrderTest, TheThreeKindsOfOrderComeWithTheirChances) {
    constexpr int kCustomers = 1000;
    int drinkOnly = 0, dishAndDrink = 0, dishOnly = 0;
    for (int i = 0; i < kCustomers; ++i) {
        CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat);
        // This must be asked first: a drink-only order also has a drink index, so the next branch
        // would count it as a dish with a drink. An index of -1 means no drink.
        if (c->order.isOnlyAskingForDrink) {
            ++drinkOnly;
            EXPECT_TRUE(c->order.mainOrderIsFulfilled);
            EXPECT_NE(c->order.customerSideReq, -1);
        } else if (c->order.customerSideReq != -1) {
            ++dishAndDrink;
        } else {
            ++dishOnly;
        }
        Forget(c);
        // Lets the game run one frame after customers 0, 50, 100 and so on, 20 frames in all,
        // instead of one for each customer.
        if (i % 50 == 0) h.Frames(1);
    }
    // The tolerance allows 40 customers of the 1000 either way, so here 160 to 240 drink-only
    // orders pass.
    EXPECT_NEAR(drinkOnly / double(kCustomers), 0.2, 0.04);
    EXPECT_NEAR(dishAndDrink / double(kCustomers), 0.32, 0.04);
    EXPECT_NEAR(dishOnly / double(kCustomers), 0.48, 0.04);
}

TEST_F(CustomerOrderTest, ADishOrderShowsTheDishAloneInTheBubble) {
    CustomerController* c = h.SpawnCustomer("Customer-Tutorial-1", kSeat);
    ASSERT_TRUE(c->order.productImage);
    EXPECT_FALSE(c->order.sideReq);
    GameObject* dish = c->order.productImage.Get();
    EXPECT_EQ(dish->name(), "customerNeeds");
    EXPECT_EQ(dish->transform().parent(), &c->order.requestBubble->transform());
    EXPECT_FLOAT_EQ(dish->transform().localPosition.x, -0.07f);
    // A dish alone is shown at 0.4; sharing the bubble with a drink shrinks it to 0.32.
    EXPECT_NEAR(dish->transform().lossyScale().x, 0.4f, 1e-5f);
    EXPECT_NEAR(dish->transform().position().y, c->order.positionDummy->transform().position().y, 1e-4f);
    EXPECT_FALSE(c->order.requestBubble->activeSelf()) << "the bubble waits until the customer sits down";
    // The ids keep the order of the dish's record, from the bun (1) to the top bun (10), and the
    // count beside them must match the length of the list.
    EXPECT_EQ(c->order.productIngredientsIDs, (std::vector<int>{1, 2, 5, 4, 10}));
    EXPECT_EQ(c->order.productIngredients, 5);
}

TEST_F(CustomerOrderTest, ADishWithADrinkStacksTheDishAboveTheDrink) {
    // A side request chance of 1 with a drink-only chance of 0 forces a dish with a drink, so the
    // layout can be checked without relying on luck.
    CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat, 0, [](CustomerController& t) {
        t.order.askingSideRequestChance = 1;
        t.order.sideReqWithNoMainOrderChance = 0;
    });
    ASSERT_TRUE(c->order.productImage);
    ASSERT_TRUE(c->order.sideReq);
    Transform& bubble = c->order.requestBubble->transform();
    Transform& dish = c->order.productImage->transform();
    Transform& drink = c->order.sideReq->transform();
    const Vector3 spot = c->order.positionDummy->transform().position();

    EXPECT_NEAR(dish.lossyScale().x, 0.32f, 1e-5f);
    // The sideways offset mixes two units: 0.07 is in the bubble's own space and grows with its
    // scale, 0.05 is in world units. At a bubble scale of 1 the dish sits 0.12 left of the
    // bubble's centre.
    ExpectNear(dish.position(), Vector3(bubble.position().x - 0.07f * bubble.lossyScale().x - 0.05f, spot.y + 0.25f),
               "dish");
    EXPECT_EQ(drink.parent(), &bubble);
    EXPECT_NEAR(drink.lossyScale().x, 0.49f, 1e-5f);
    EXPECT_NEAR(drink.lossyScale().y, 0.49f, 1e-5f);
    EXPECT_FLOAT_EQ(drink.localPosition.x, -0.05f);
    // Here too only part of the offset scales with the bubble: at scale 1 the drink is 0.175 +
    // 0.15 = 0.325 below the spot, and so 0.575 below the dish.
    EXPECT_NEAR(drink.position().y, spot.y - 0.175f - 0.15f * bubble.lossyScale().y, 1e-4f);
    EXPECT_FALSE(c->order.sideReq->GetComponent<SideRequestMover>()->enabled) << "the picture cannot be dragged";
    EXPECT_EQ(c->order.sideReq->tag(), "Untagged") << "the picture is no drink in hand";
}

TEST_F(CustomerOrderTest, ADrinkOnlyOrderShowsTheBrewedDrinkLargeAndHidesTheDish) {
    CustomerController* c = h.SpawnCustomer("Customer-Tutorial-2", kSeat);  // wants coffee, drink 4
    EXPECT_TRUE(c->order.isOnlyAskingForDrink);
    EXPECT_TRUE(c->order.mainOrderIsFulfilled);
    // The order holds an index counted from 0, so drink 4 is stored as 3.
    EXPECT_EQ(c->order.customerSideReq, 3);
    ASSERT_TRUE(c->order.sideReq);
    EXPECT_FALSE(c->order.productImage->activeSelf());
    Transform& drink = c->order.sideReq->transform();
    EXPECT_FLOAT_EQ(drink.localPosition.x, -0.02f);
    EXPECT_NEAR(drink.position().y, c->order.positionDummy->transform().position().y, 1e-4f);
    // With the bubble to itself the drink is one and a half times its size beside a dish: 0.49 *
    // 1.5 = 0.735.
    EXPECT_NEAR(drink.lossyScale().x, 0.735f, 1e-5f);
    EXPECT_EQ(c->order.sideReq->GetComponent<Renderer>()->material.mainTexture, "glyph:☕") << "coffee shows brewed";
    EXPECT_EQ(c->order.productIngredientsIDs, (std::vector<int>{1, 2, 5, 4, 10}))
        << "the hidden dish still has its list";
}

TEST_F(CustomerOrderTest, AFixedDrinkWinsOverTheRandomDraw) {
    // Twenty customers in a row must get drink 2, so a random draw that happens to land on it can
    // hardly pass for the fixed choice.
    for (int i = 0; i < 20; ++i) {
        CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat, 0, [](CustomerController& t) {
            t.order.askingSideRequestChance = 1;
            t.order.sideReqWithNoMainOrderChance = 1.5f;
            t.order.customerSidereqNeeds = 2;
        });
        EXPECT_EQ(c->order.customerSideReq, 2);
        Forget(c);
    }
}

TEST_F(CustomerOrderTest, NoChancesMeansADishAlone) {
    for (int i = 0; i < 30; ++i) {
        CustomerController* c = h.SpawnCustomer("Customer-Gran", kSeat, 0, [](CustomerController& t) {
            t.order.askingSideRequestChance = 0;
            t.order.sideReqWithNoMainOrderChance = 0;
        });
        EXPECT_FALSE(c->order.isOnlyAskingForDrink);
        EXPECT_EQ(c->order.customerSideReq, -1);
        EXPECT_FALSE(c->order.sideReq);
        Forget(c);
    }
}

TEST_F(CustomerOrderTest, OnlyTheFirstTotalIngredientsIdsMakeTheOrder) {
    GameObject* shortStack = GameObject::Create("Short Stack");
    auto* record = shortStack->AddComponent<ProductManager>();
    record->price = 15;
    // The total is deliberately smaller than the list of five, so ids 4 and 10 must be left out of
    // the order.
    record->totalIngredients = 3;
    record->ingredientsIDs = {1, 2, 5, 4, 10};
    shortStack->SetActive(false);
    CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat, 0,
                                            [&](CustomerController& t) { t.order.availableProducts = {shortStack}; });
    // The menu holds just this one dish, so index 0 is the only possible pick.
    EXPECT_EQ(c->order.customerNeeds, 0);
    EXPECT_EQ(c->order.productIngredients, 3);
    EXPECT_EQ(c->order.productIngredientsIDs, (std::vector<int>{1, 2, 5}));
}

TEST_F(CustomerOrderTest, OrdersNameTheCustomerTheDishTheDrinkAndThePatience) {
    // The whole log is compared below, so lines written while the scene loaded have to go first;
    // an extra line or a changed order fails the test.
    Log::Clear();
    CustomerController* both = h.SpawnCustomer("Customer-Ann", kSeat, 0, [](CustomerController& t) {
        t.order.customerNeeds = 2;
        t.order.askingSideRequestChance = 1;
        t.order.sideReqWithNoMainOrderChance = 0;
    });
    const std::string drink = both->order.availableSideReqs[both->order.customerSideReq]->name();
    EXPECT_EQ(both->gameObject()->name(), both->order.customerName);
    EXPECT_EQ(both->order.customerName.rfind("Customer_", 0), 0u);
    // "Customer_" is nine characters long, so the rest is the number. Text that is no number
    // becomes -1 and fails the lower bound.
    const int number = ParseInt(both->order.customerName.substr(9)).value_or(-1);
    EXPECT_GE(number, 100);
    EXPECT_LE(number, 9999);
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{
                                both->order.customerName + " would like a Cheese Sandwich and can wait for 30 seconds",
                                both->order.customerName + " also likes a " + drink}));

    Log::Clear();
    CustomerController* thirsty = h.SpawnCustomer("Customer-Tutorial-3", kSeat);
    // A drink-only order logs this one line, with neither the drink's name nor the patience.
    EXPECT_EQ(Log::Lines(),
              (std::vector<std::string>{thirsty->order.customerName + " only wants a drink! (no main order)"}));
}

TEST(CustomerCareerOrderTest, CareerCustomersOrderTheLevelsDishes) {
    GameScene h;
    h.LoadCareer(300, 120, {3, 7}, false);
    Log::Clear();
    std::set<int> ordered;
    for (int i = 0; i < 40; ++i) {
        CustomerController* c = h.SpawnCustomer("Customer-Ben", kSeat);
        ordered.insert(c->order.customerNeeds);
        Forget(c);
    }
    // A level numbers its dishes from 1 while an order holds an index from 0, so dishes 3 and 7
    // are ordered as 2 and 6. Forty customers give both ample chance to come up.
    EXPECT_EQ(ordered, (std::set<int>{2, 6}));
    for (const std::string& line : LinesWith(" would like a "))
        EXPECT_TRUE(line.find("Cheese Sandwich") != std::string::npos || line.find("Egg Sandwich") != std::string::npos)
            << line;
}

TEST(CustomerCareerOrderTest, ALevelNamingAnUnknownDishStillGetsAnOrderAndSaysWhy) {
    GameScene h;
    h.LoadCareer(300, 120, {40}, false);
    CustomerController* c = h.SpawnCustomer("Customer-Ben", kSeat);
    // Which dish replaces the unknown one is left open; it only has to be a valid index on the
    // menu with ingredients to its name.
    EXPECT_GE(c->order.customerNeeds, 0);
    EXPECT_LT(c->order.customerNeeds, static_cast<int>(c->order.availableProducts.size()));
    EXPECT_FALSE(c->order.productIngredientsIDs.empty());
    EXPECT_FALSE(LinesWith("level dish number 40 (slot 0) is not on the menu").empty());
}

// Any int may sit in a level's dish slot; numbers far outside the menu, down
// to the smallest int, are reported like any other unknown dish.
TEST(CustomerCareerOrderTest, AnyStoredDishNumberOutsideTheMenuGetsAnOrderAndSaysWhy) {
    // Dish numbers start at 1, so 0 is the nearest one below the menu. INT_MIN is the hard case:
    // taking 1 from it to get an index would overflow, which is undefined for a signed int.
    for (int dish : {0, -1, INT_MIN, INT_MAX}) {
        GameScene h;
        h.LoadCareer(300, 120, {dish}, false);
        CustomerController* c = h.SpawnCustomer("Customer-Ben", kSeat);
        EXPECT_GE(c->order.customerNeeds, 0) << dish;
        EXPECT_LT(c->order.customerNeeds, static_cast<int>(c->order.availableProducts.size())) << dish;
        // The number is part of the text looked for, so a line logged for an earlier dish in the
        // loop cannot satisfy a later one.
        EXPECT_FALSE(LinesWith("level dish number " + std::to_string(dish) + " (slot 0) is not on the menu").empty())
            << dish;
    }
}
