// Drinks handed to customers on the real "Game" scene: a ready drink carried
// from its dispenser, brewed coffee carried out of the coffee maker, a dish and
// a drink paid together, and the tutorial steps that drinks move on.
#include <gtest/gtest.h>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/input/Collider.h"
#include "platform/scene_io/Templates.h"
#include "serving/CoffeeMakerController.h"
#include "serving/PlateController.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tutorial/TutorialManager.h"

using namespace drink_station;

namespace {
using log_lines::HasLine;

// Position and index describe the same seat and are passed together to SpawnCustomer, so change
// them as a pair. The index counts from zero: 2 is the third seat.
const Vector3 kSeat{0.73f, 2.6f, 0.2f};
constexpr int kSeatIndex = 2;
constexpr int kCola = 1, kMilk = 3;
// These add up to the least a full order must bring, 20. The wallet checks use "at least", so a
// payment above the prices also passes.
constexpr int kSaladPrice = 10, kColaPrice = 10;

// The Hold helpers return with the item still in the hand. This lets a test check the customer's
// reach and the unpaid wallet first, then release and look at what the hand-over did.
class HandOverFixture : public testing::Test {
protected:
    // A customer of our own at the third seat, once seated; nobody else comes.
    CustomerController* Seated(const std::string& templateName,
                               const std::function<void(CustomerController&)>& setup = {}) {
        // Clearing comes before spawning, otherwise our own customer would be removed with the
        // rest. It also means that a second call in one test starts again from an empty
        // restaurant.
        EmptyRestaurant(h);
        CustomerController* c = h.SpawnCustomer(templateName, kSeat, kSeatIndex, setup);
        // Gives up after 600 frames, ten seconds at 60 a second, so a customer who gets stuck
        // fails the test and does not hang it.
        for (int i = 0; i < 600 && !c->isOnSeat; ++i) h.Frames(1);
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(c->isOnSeat) << "the customer did not sit down";
        return c;
    }

    // Takes drink `id` and carries it over the customer, still held.
    void HoldDrinkOver(int id, CustomerController* c) {
        h.Press(h.PositionOf(DispenserName(id)));
        h.MoveTo(PointerFor(c->transform().position()), 12);
    }

    // The plate is moved straight to the customer's position. Drinks go through PointerFor
    // instead, because a carried drink rides above the pointer.
    void HoldPlateOver(CustomerController* c) {
        h.Press(h.PositionOf("serverPlate-1"));
        h.MoveTo(c->transform().position(), 12);
    }

    GameScene h;
};

struct OrderCase {
    const char* what;
    bool touch;
    bool drinkFirst;
};

class DishAndDrink : public HandOverFixture, public testing::WithParamInterface<OrderCase> {};
}  // namespace

// Serves both halves of one order in either sequence. The first half must be marked as fulfilled
// yet bring no money, and the second must settle the whole order.
TEST_P(DishAndDrink, ArePaidInTheFrameTheSecondOfThemArrives) {
    const OrderCase& c = GetParam();
    h.UseTouch(c.touch);
    h.StartFreePlay();
    CustomerController* customer = Seated("Customer-Ann", [](CustomerController& t) {
        t.order.customerNeeds = 3;  // the garden salad: lettuce, tomato
        // A drink chance of 1 and a drink-only chance of 0 force an order with both a dish and a
        // drink. With a single drink on offer, the choice can only be index 0, which is asserted
        // below.
        t.order.askingSideRequestChance = 1;
        t.order.sideReqWithNoMainOrderChance = 0;
        t.order.availableSideReqs = {Templates::Get("SideRequest-Type-01")};
    });
    ASSERT_EQ(customer->order.customerSideReq, 0);
    // The plate is filled before the loop, so in both sequences the dish is ready when its turn
    // comes.
    for (int id : customer->order.productIngredientsIDs) h.PutOnPlate(id, "serverPlate-1");
    // Later amounts are compared with this starting sum, not with zero.
    const int before = Session().wallet.totalMoneyMade();

    for (int part = 0; part < 2; ++part) {
        // True when this part is the drink. With drinkFirst false, part 0 gives true == false, the
        // plate, and part 1 gives false == false, the drink.
        const bool drink = (part == 0) == c.drinkFirst;
        SCOPED_TRACE(drink ? "the drink" : "the plate");
        if (drink) {
            HoldDrinkOver(kCola, customer);
            ASSERT_TRUE(customer->reach.isCloseEnoughToSideRequest);
        } else {
            HoldPlateOver(customer);
            ASSERT_TRUE(customer->reach.isCloseEnoughToDelivery);
        }
        EXPECT_EQ(Session().wallet.totalMoneyMade(), before) << "paid before the release";
        h.Release();
        if (part == 0) {
            EXPECT_EQ(Session().wallet.totalMoneyMade(), before) << "paid for half the order";
            EXPECT_FALSE(customer->isLeaving);
            EXPECT_TRUE(drink ? customer->order.sideRequestIsFulfilled : customer->order.mainOrderIsFulfilled);
            // The half-served customer has to stay through this wait, since the second part is
            // handed to the same one.
            h.Seconds(1.1f);
        }
    }
    // Paid within the release frame of the second part.
    EXPECT_GE(Session().wallet.totalMoneyMade(), before + kSaladPrice + kColaPrice);
    EXPECT_TRUE(customer->isLeaving);
    EXPECT_EQ(customer->patience.moodIndex, 2);
    // The wallet check is only a lower bound, so the logged line pins the exact price of each
    // half.
    EXPECT_EQ(log_lines::LastLineStartingWith("mainOrderPrice: "), "mainOrderPrice: 10 // sideReqPrice: 10");
    EXPECT_TRUE(Drinks().empty()) << "the drink is used up";
}

INSTANTIATE_TEST_SUITE_P(Cases, DishAndDrink,
                         testing::Values(OrderCase{"DrinkThenPlateByMouse", false, true},
                                         OrderCase{"PlateThenDrinkByMouse", false, false},
                                         OrderCase{"DrinkThenPlateByTouch", true, true},
                                         OrderCase{"PlateThenDrinkByTouch", true, false}),
                         [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.what); });

namespace {
// Has no parameter: these tests do not choose an input kind and run once each.
class HandOverTest : public HandOverFixture {};
}  // namespace

TEST_F(HandOverTest, AReadyDrinkOutOfEveryCustomersReachIsThrownAwayUnpaid) {
    h.StartFreePlay();
    CustomerController* customer = Seated("Customer-Ann", [](CustomerController& t) {
        // A drink-only order would be complete with the cola alone. If the drink were wrongly
        // accepted, the customer would leave and pay, and the checks below would show it.
        t.order.sideReqWithNoMainOrderChance = 1;
        t.order.availableSideReqs = {Templates::Get("SideRequest-Type-01")};
    });
    h.Press(h.PositionOf(DispenserName(kCola)));
    h.MoveTo(PointerFor(customer->transform().position() + Vector3{0, -1.3f, 0}), 12);
    EXPECT_FALSE(customer->reach.isCloseEnoughToSideRequest);
    h.Release();
    h.Frames(1);
    EXPECT_TRUE(Drinks().empty());
    EXPECT_FALSE(customer->order.sideRequestIsFulfilled);
    EXPECT_FALSE(customer->isLeaving);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
}

TEST_F(HandOverTest, BrewedCoffeeCarriedToTheCustomerIsPaidAndFreesTheMachine) {
    h.StartFreePlay();
    CustomerController* customer = Seated("Customer-Tutorial-2");  // wants a coffee and nothing else
    Ref<GameObject> coffee(PutBeansIn(h));
    ASSERT_TRUE(coffee);
    // Just over the five seconds of brewing, so the press below picks up finished coffee and not
    // beans.
    h.Seconds(5.1f);

    h.Press(coffee->transform().position());
    h.MoveTo(PointerFor(customer->transform().position()), 12);
    ASSERT_TRUE(customer->reach.isCloseEnoughToSideRequest);
    h.Release();
    EXPECT_TRUE(customer->order.sideRequestIsFulfilled);
    EXPECT_TRUE(customer->isLeaving) << "a drink-only order is paid in the frame the drink arrives";
    EXPECT_GE(Session().wallet.totalMoneyMade(), 15);
    EXPECT_TRUE(Machine()->isEmpty);
    EXPECT_FALSE(Session().hand.canDeliverSideRequest());
    // Four things are told apart here: the machine is free and the coffee is out of it at once,
    // its collider is off so the leftover cannot be picked, and the object itself goes within the
    // next 0.1 s.
    EXPECT_TRUE(coffee) << "the coffee lingers a moment";
    EXPECT_EQ(DrinkInMachine(), nullptr) << "but no longer in the machine";
    EXPECT_FALSE(coffee->GetComponent<Collider>()->enabled) << "and cannot be picked again";
    h.Seconds(0.1f);
    EXPECT_FALSE(coffee);
    EXPECT_NE(PutBeansIn(h), nullptr) << "the freed machine takes new beans";
}

// Jumps between tutorial steps by hand and plays only the moments where a drink matters. Each
// delayed effect is checked shortly before and shortly after it is due.
TEST_F(HandOverTest, TheTutorialMovesOnWithTheCoffeeAndEndsWithTheMilk) {
    h.StartTutorial();
    Session().tutorialManager->UpdateTutorialStep(6, 1);
    // The second customer's arrival brings step 7.
    CustomerController* second = Seated("Customer-Tutorial-2");
    ASSERT_EQ(Session().tutorial.currentTutorialStep(), 7);
    // Set by hand so that the later change to false proves something: serving the coffee must
    // clear it, but only after the delay.
    Session().isTutorialCustomerPresentInScene = true;

    // Beans into the machine at step 7: step 8 at once.
    Ref<GameObject> coffee(PutBeansIn(h));
    ASSERT_TRUE(coffee);
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 8);
    EXPECT_TRUE(HasLine("currentTutorialStep: 8"));

    // The brewed coffee served at step 8: part two is done, the third customer may come 5 s later.
    h.Seconds(5.1f);
    h.Press(coffee->transform().position());
    h.MoveTo(PointerFor(second->transform().position()), 12);
    h.Release();
    EXPECT_TRUE(HasLine("<b>Tutorial Part #2 is done</b>"));
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 8);
    // 4.8 s is still too early and 4.8 + 0.4 = 5.2 s is late enough, which brackets the
    // five-second delay.
    h.Seconds(4.8f);
    EXPECT_TRUE(Session().isTutorialCustomerPresentInScene);
    h.Seconds(0.4f);
    EXPECT_FALSE(Session().isTutorialCustomerPresentInScene);

    // The milk at step 11 ends the tutorial 3 s later (the third customer's
    // arrival brings step 9; the panel and the candy come between).
    CustomerController* third = Seated("Customer-Tutorial-3");
    // Seating the third customer has moved the step on, so the jump to 11 has to come after it and
    // before the milk is released.
    Session().tutorialManager->UpdateTutorialStep(11, 1);
    HoldDrinkOver(kMilk, third);
    h.Release();
    EXPECT_TRUE(HasLine("<b>Tutorial is done</b>"));
    EXPECT_TRUE(third->order.sideRequestIsFulfilled);
    // Brackets the three seconds in the same way: not finished at 2.8 s, finished by 3.2 s.
    h.Seconds(2.8f);
    EXPECT_FALSE(Session().tutorial.tutorialIsFinished());
    h.Seconds(0.4f);
    EXPECT_TRUE(Session().tutorial.tutorialIsFinished());
}
