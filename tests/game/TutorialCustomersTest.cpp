// The tutorial's three scripted customers, played on the real "Game" scene:
// which one comes at which step, which step each opens when it sits down, and
// the first plate from "serverPlate-1" that brings the second one 5 s later.
#include <gtest/gtest.h>
#include <ostream>

#include <string>
#include <vector>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tutorial/TutorialManager.h"

namespace {
// The tutorial's step, as the game's own step change sets it (and logs it).
void SetTutorialStep(int step) { Session().tutorialManager->UpdateTutorialStep(step, 1); }

// The step of the last "currentTutorialStep: N" line, or -1.
int LastStepLogged() {
    const std::string prefix = "currentTutorialStep: ";
    const std::string line = log_lines::LastLineStartingWith(prefix);
    return line.empty() ? -1 : ParseInt(line.substr(prefix.size())).value_or(-1);
}

class TutorialCustomers : public testing::Test {
protected:
    // Starts the tutorial and waits for its first customer to sit down.
    CustomerController* FirstCustomerSeated() {
        h.StartTutorial();
        std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1, 5);
        return seated.empty() ? nullptr : seated.front();
    }

    // Puts ingredient 5 (no step waits for it here) on `plate` and hands the
    // plate to `customer`, who refuses it and walks off.
    void HandPlate(const std::string& plate, CustomerController* customer) {
        h.PutOnPlate(5, plate);
        h.Press(h.PositionOf(plate));
        h.MoveTo(customer->transform().position(), 12);
        ASSERT_TRUE(customer->reach.isCloseEnoughToDelivery);
        h.Release();
        ASSERT_TRUE(customer->isLeaving) << "the plate was not handed over";
    }

    // Runs until a customer tagged "customer" exists, at most `seconds`;
    // returns it or null.
    CustomerController* NextCustomer(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            h.Frames(1);
            if (!h.Customers().empty()) return h.Customers().front();
        }
        return nullptr;
    }

    GameScene h;
};

TEST_F(TutorialCustomers, TheFirstOneOpensStepZero) {
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->tutorialCustomerID, 1);
    EXPECT_EQ(LastStepLogged(), 0);
}

struct NextCase {
    const char* what;
    int stepWhenFree;   // the step in force when the next customer may come
    int customerId;     // the tutorialCustomerID that comes; 0 for none
    int stepOnArrival;  // the step its arrival opens
};
void PrintTo(const NextCase& c, std::ostream* os) { *os << c.what << ", step " << c.stepWhenFree; }

class NextTutorialCustomer : public TutorialCustomers, public testing::WithParamInterface<NextCase> {};

// The first plate from "serverPlate-1" at step 6 lets the next customer come 5 s
// later; which one comes is up to the step in force then.
TEST_P(NextTutorialCustomer, IsChosenByTheStep) {
    const NextCase& c = GetParam();
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    SetTutorialStep(6);
    HandPlate("serverPlate-1", first);
    SetTutorialStep(c.stepWhenFree);

    CustomerController* next = NextCustomer(8);
    if (c.customerId == 0) {
        EXPECT_EQ(next, nullptr) << "no customer belongs to step " << c.stepWhenFree;
        return;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->tutorialCustomerID, c.customerId);
    EXPECT_EQ(next->mySeat, 1);
    for (int i = 0; i < 600 && !next->isOnSeat; ++i) h.Frames(1);
    ASSERT_TRUE(next->isOnSeat);
    EXPECT_EQ(LastStepLogged(), c.stepOnArrival);
}

INSTANTIATE_TEST_SUITE_P(Steps, NextTutorialCustomer,
                         testing::Values(NextCase{"SecondAtStep6", 6, 2, 7}, NextCase{"ThirdAtStep8", 8, 3, 9},
                                         NextCase{"FirstAgainAtStep0", 0, 1, 0}, NextCase{"NoneAtStep7", 7, 0, 0}),
                         [](const testing::TestParamInfo<NextCase>& info) { return info.param.what; });

TEST_F(TutorialCustomers, TheSecondComesFiveSecondsAfterTheFirstPlate) {
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    SetTutorialStep(6);
    HandPlate("serverPlate-1", first);
    EXPECT_TRUE(Log::Contains("<b>Tutorial Part #1 is done</b>"));
    const float handedAt = Time::GameTime();

    CustomerController* next = NextCustomer(7);
    ASSERT_NE(next, nullptr);
    const float after = Time::GameTime() - handedAt;
    EXPECT_GE(after, 5 - 1.5f / 60) << "came too early";
    EXPECT_LE(after, 5 + 3.0f / 60) << "came too late";
    EXPECT_EQ(next->tutorialCustomerID, 2);
}

struct HandOverCase {
    const char* what;
    const char* plate;
    int step;
    bool bringsTheSecond;
};
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.what << ", " << c.plate << " at step " << c.step; }

class FirstPlate : public TutorialCustomers, public testing::WithParamInterface<HandOverCase> {};

// Only "serverPlate-1", and only at step 6, finishes the first part.
TEST_P(FirstPlate, BringsTheSecondCustomerOnlyFromPlateOneAtStepSix) {
    const HandOverCase& c = GetParam();
    CustomerController* first = FirstCustomerSeated();
    ASSERT_NE(first, nullptr);
    SetTutorialStep(c.step);
    HandPlate(c.plate, first);
    EXPECT_EQ(Log::Contains("<b>Tutorial Part #1 is done</b>"), c.bringsTheSecond);
    SetTutorialStep(6);  // the second customer's step, should its way be open
    CustomerController* next = NextCustomer(8);
    EXPECT_EQ(next != nullptr, c.bringsTheSecond);
}

INSTANTIATE_TEST_SUITE_P(Plates, FirstPlate,
                         testing::Values(HandOverCase{"PlateOneAtStep6", "serverPlate-1", 6, true},
                                         HandOverCase{"PlateTwoAtStep6", "serverPlate-2", 6, false},
                                         HandOverCase{"PlateThreeAtStep6", "serverPlate-3", 6, false},
                                         HandOverCase{"PlateOneAtStep5", "serverPlate-1", 5, false},
                                         HandOverCase{"PlateOneAtStep7", "serverPlate-1", 7, false}),
                         [](const testing::TestParamInfo<HandOverCase>& info) { return info.param.what; });

}  // namespace
