// The tutorial played through the pointer on the real "Game" scene: the first
// customer's dish step by step with the pointer moving on after each, the plate
// that brings the second customer, a player who takes a long time, customers
// who leave anyway, and the three customers' own orders.
#include <gtest/gtest.h>
#include <ostream>

#include <string>
#include <vector>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/tutorial/TutorialPointer.h"
#include "tutorial/TutorialManager.h"

using namespace tutorial_pointer;

namespace {
// How the player moves an ingredient in the first part.
enum class Move { ToPlate, ToGrill, GrillToPlate };

// One step of the first customer's dish: what the player does, and the step
// and target that follow.
struct DishStep {
    int ingredient;
    Move move;
    int nextStep;
    const char* nextTarget;  // "" when the target is the patty on the grill
    float nextDelay;
};
const std::vector<DishStep> kFirstDish = {
    {1, Move::ToPlate, 1, "Ingredient-02", 1},      {2, Move::ToGrill, 2, "", 4},
    {2, Move::GrillToPlate, 3, "Ingredient-05", 1}, {5, Move::ToPlate, 4, "Ingredient-04", 1},
    {4, Move::ToPlate, 5, "Ingredient-10", 1},      {10, Move::ToPlate, 6, "serverPlate-1", 1},
};

class TutorialPlay : public testing::Test {
protected:
    CustomerController* FirstCustomerSeated() {
        h.StartTutorial();
        std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1, 5);
        return seated.empty() ? nullptr : seated.front();
    }

    // The pointer is hidden now and shows on `target` once `delay` has passed
    // since the step began (`since`, in game time).
    void ExpectPointerMovesTo(GameObject* target, int step, float delay, float since) {
        EXPECT_TRUE(AllHidden()) << "step " << step << " shown at once";
        h.Seconds(delay - (Time::GameTime() - since) + 0.05f);
        ASSERT_NE(target, nullptr) << "step " << step;
        EXPECT_TRUE(PlaneShown()) << "step " << step;
        EXPECT_EQ(FingerState(), "Finger_Step-" + std::to_string(step));
        EXPECT_FLOAT_EQ(PlanePosition().x, target->transform().position().x) << "step " << step;
        EXPECT_FLOAT_EQ(PlanePosition().y, target->transform().position().y) << "step " << step;
    }

    // Plays one step of the first dish on the first plate.
    void Play(const DishStep& s) {
        float since = 0;
        if (s.move == Move::ToPlate) {
            h.Drag(h.PositionOf(GameScene::DispenserName(s.ingredient)), GameScene::PointerFor(h.PositionOf(kPlate)));
            since = Time::GameTime();
            h.Seconds(0.3f);
        } else if (s.move == Move::ToGrill) {
            patty = h.PutOnGrill(s.ingredient);
            since = Time::GameTime() - 0.3f;
            ASSERT_NE(patty, nullptr);
            h.CookOnGrill(patty);  // step 2 waits 4 s, longer than the grill's cooking
        } else {
            h.Drag(patty->transform().position(), GameScene::PointerFor(h.PositionOf(kPlate)));
            since = Time::GameTime();
            h.Seconds(0.3f);
        }
        ASSERT_EQ(Session().tutorial.currentTutorialStep(), s.nextStep);
        GameObject* target = *s.nextTarget ? GameObject::Find(s.nextTarget) : patty;
        ExpectPointerMovesTo(target, s.nextStep, s.nextDelay, since);
    }

    // Hands the first plate to `customer`; returns the game time it was handed.
    float HandPlate(const std::string& plate, CustomerController* customer) {
        h.Press(h.PositionOf(plate));
        h.MoveTo(customer->transform().position(), 12);
        EXPECT_TRUE(customer->reach.isCloseEnoughToDelivery);
        h.Release();
        EXPECT_TRUE(customer->isLeaving) << "the plate was not handed over";
        return Time::GameTime();
    }

    // Runs until a tutorial customer other than those leaving is in the
    // kitchen, at most `seconds`.
    CustomerController* NextCustomer(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            h.Frames(1);
            if (!h.Customers().empty()) return h.Customers().front();
        }
        return nullptr;
    }

    static std::vector<int> StepsLogged() {
        std::vector<int> steps;
        for (const std::string& line : log_lines::LinesStartingWith("currentTutorialStep: "))
            steps.push_back(ParseInt(line.substr(21)).value_or(-1));
        return steps;
    }

    static constexpr const char* kPlate = "serverPlate-1";
    GameScene h;
    GameObject* patty = nullptr;
};

struct DishCase {
    const char* what;
    int extra;  // an ingredient put on the plate before the dish; 0 for none
    const char* verdict;
};
void PrintTo(const DishCase& c, std::ostream* os) { *os << c.what; }

class FirstPart : public TutorialPlay, public testing::WithParamInterface<DishCase> {};

// Right or wrong, the first plate finishes the first part and the second
// customer comes 5 s later.
TEST_P(FirstPart, IsPlayedStepByStepAndBringsTheSecondCustomer) {
    const DishCase& c = GetParam();
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    ExpectPointerMovesTo(h.Find("Ingredient-01"), 0, 1, Time::GameTime());
    if (c.extra) h.PutOnPlate(c.extra, kPlate);
    ASSERT_EQ(Session().tutorial.currentTutorialStep(), 0) << "only the bottom bun moves step 0 on";
    for (const DishStep& s : kFirstDish) {
        Play(s);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(StepsLogged(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));

    const float handedAt = HandPlate(kPlate, first);
    EXPECT_TRUE(log_lines::HasLine(c.verdict));
    EXPECT_TRUE(log_lines::HasLine("<b>Tutorial Part #1 is done</b>"));
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 6);
    CustomerController* second = NextCustomer(7);
    ASSERT_NE(second, nullptr);
    EXPECT_NEAR(Time::GameTime() - handedAt, 5, 2.0f / 60);
    EXPECT_EQ(second->tutorialCustomerID, 2);
    for (int i = 0; i < 600 && !second->isOnSeat; ++i) h.Frames(1);
    EXPECT_EQ(LastStepLogged(), 7);
}

INSTANTIATE_TEST_SUITE_P(Dishes, FirstPart,
                         testing::Values(DishCase{"RightDish", 0, "Order is correct."},
                                         DishCase{"TomatoFirst", 3, "Order is not correct."}),
                         [](const testing::TestParamInfo<DishCase>& info) { return info.param.what; });

class SlowPlayer : public TutorialPlay, public testing::WithParamInterface<int> {};

// A minute at any step of the dish, and the customer still waits for it.
TEST_P(SlowPlayer, WhoWaitsAMinuteAtAStepCanStillFinishIt) {
    const int waitAt = GetParam();
    Ref<CustomerController> first(FirstCustomerSeated());
    ASSERT_TRUE(first);
    auto waitAMinute = [&] {
        h.Seconds(60);
        ASSERT_TRUE(first) << "walked off at step " << waitAt;
        ASSERT_FALSE(first->isLeaving) << "ran out of patience at step " << waitAt;
        EXPECT_GT(first->patience.currentCustomerPatience, 0);
    };
    for (const DishStep& s : kFirstDish) {
        if (Session().tutorial.currentTutorialStep() == waitAt) waitAMinute();
        if (HasFatalFailure()) return;
        Play(s);
        if (HasFatalFailure()) return;
    }
    if (waitAt == 6) waitAMinute();
    if (HasFatalFailure()) return;
    HandPlate(kPlate, first.Get());
    EXPECT_TRUE(log_lines::HasLine("Order is correct."));
    EXPECT_TRUE(log_lines::HasLine("<b>Tutorial Part #1 is done</b>"));
}

INSTANTIATE_TEST_SUITE_P(Steps, SlowPlayer, testing::Values(0, 3, 6),
                         [](const testing::TestParamInfo<int>& info) { return "Step" + std::to_string(info.param); });

// Handing a customer a plate it did not order sends it off without the script
// letting the next one in; another customer of the same part comes instead
// and opens that part again.
TEST_F(TutorialPlay, AFirstCustomerWhoLeavesAnywayIsFollowedByAnother) {
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    for (size_t i = 0; i < 3; ++i) Play(kFirstDish[i]);
    ASSERT_EQ(Session().tutorial.currentTutorialStep(), 3);
    h.PutOnPlate(3, "serverPlate-2");
    HandPlate("serverPlate-2", first);
    EXPECT_FALSE(log_lines::HasLine("<b>Tutorial Part #1 is done</b>"));

    CustomerController* again = NextCustomer(25);
    ASSERT_NE(again, nullptr) << "the kitchen stayed empty";
    EXPECT_EQ(again->tutorialCustomerID, 1);
    for (int i = 0; i < 600 && !again->isOnSeat; ++i) h.Frames(1);
    EXPECT_EQ(LastStepLogged(), 0);
    ExpectPointerMovesTo(h.Find("Ingredient-01"), 0, 1, Time::GameTime());
}

TEST_F(TutorialPlay, ASecondCustomerWhoLeavesAnywayIsFollowedByAnother) {
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    Session().tutorialManager->UpdateTutorialStep(6, 1);  // as the finished dish sets it
    h.PutOnPlate(3, kPlate);
    HandPlate(kPlate, first);
    CustomerController* second = NextCustomer(7);
    ASSERT_NE(second, nullptr);
    for (int i = 0; i < 600 && !second->isOnSeat; ++i) h.Frames(1);
    ASSERT_EQ(LastStepLogged(), 7);

    // It wants a coffee: a cola is the wrong drink, which it refuses, and leaves.
    h.Press(h.PositionOf(drink_station::DispenserName(1)));
    h.MoveTo(drink_station::PointerFor(second->transform().position()), 12);
    h.Release();
    ASSERT_TRUE(second->isLeaving) << "the cola was not handed over";
    CustomerController* again = NextCustomer(25);
    ASSERT_NE(again, nullptr) << "the kitchen stayed empty";
    EXPECT_EQ(again->tutorialCustomerID, 2);
    for (int i = 0; i < 600 && !again->isOnSeat; ++i) h.Frames(1);
    EXPECT_EQ(StepsLogged(), (std::vector<int>{0, 6, 7, 6, 7}));
}

struct OrderCase {
    int customerId;
    int stepThatBringsIt;
    std::vector<int> dish;  // the dish's ingredients; empty: a drink only
    int drinkIndex;         // -1: no drink
};
void PrintTo(const OrderCase& c, std::ostream* os) { *os << "customer " << c.customerId; }

class OwnOrder : public TutorialPlay, public testing::WithParamInterface<OrderCase> {};

TEST_P(OwnOrder, EachTutorialCustomerComesAtItsStepWithItsOwnOrder) {
    const OrderCase& c = GetParam();
    CustomerController* customer = FirstCustomerSeated();
    ASSERT_NE(customer, nullptr);
    if (c.customerId != 1) {
        Session().tutorialManager->UpdateTutorialStep(6, 1);
        h.PutOnPlate(3, kPlate);
        HandPlate(kPlate, customer);
        Session().tutorialManager->UpdateTutorialStep(c.stepThatBringsIt, 1);
        customer = NextCustomer(7);
        ASSERT_NE(customer, nullptr);
    }
    EXPECT_EQ(customer->tutorialCustomerID, c.customerId);
    EXPECT_EQ(customer->order.isOnlyAskingForDrink, c.dish.empty());
    if (!c.dish.empty()) { EXPECT_EQ(customer->order.productIngredientsIDs, c.dish); }
    EXPECT_EQ(customer->order.customerSideReq, c.drinkIndex);
}

INSTANTIATE_TEST_SUITE_P(Customers, OwnOrder,
                         testing::Values(OrderCase{1, 0, {1, 2, 5, 4, 10}, -1}, OrderCase{2, 6, {}, 3},
                                         OrderCase{3, 8, {}, 2}),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                             return "Customer" + std::to_string(info.param.customerId);
                         });

}  // namespace
