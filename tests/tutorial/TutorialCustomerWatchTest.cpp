// When the watch lets another tutorial customer in, and which one.
#include <gtest/gtest.h>

#include "tutorial/TutorialCustomerWatch.h"

namespace {
// The watch is handed the time as an argument, so these tests run no scene and no clock.
constexpr float kWait = TutorialCustomerWatch::kEmptyKitchenWait;

TEST(TutorialCustomerWatch, AKitchenEmptyForTheWholeWaitLosesTheCustomerOnce) {
    TutorialCustomerWatch watch;
    EXPECT_FALSE(watch.CustomerIsLost(true, false, 10));
    // Just short of the full wait, counted from the first empty call at 10.
    EXPECT_FALSE(watch.CustomerIsLost(true, false, 10 + kWait - 0.02f));
    EXPECT_TRUE(watch.CustomerIsLost(true, false, 10 + kWait));
    // Reporting the loss resets the watch, so this call does not report it again.
    EXPECT_FALSE(watch.CustomerIsLost(true, false, 10 + kWait + 0.02f)) << "told once, then a new wait";
}

// The two flags are passed to CustomerIsLost in this order for the one call that interrupts the
// wait.
struct BreakCase {
    const char* what;
    bool waiting, customerInKitchen;
};

// Anything that breaks the empty wait starts it over.
TEST(TutorialCustomerWatch, ACustomerOrTheScriptInBetweenStartsTheWaitOver) {
    for (const BreakCase& c :
         {BreakCase{"a customer came in", true, true}, BreakCase{"nobody is expected", false, false}}) {
        TutorialCustomerWatch watch;
        EXPECT_FALSE(watch.CustomerIsLost(true, false, 0)) << c.what;
        EXPECT_FALSE(watch.CustomerIsLost(c.waiting, c.customerInKitchen, kWait / 2)) << c.what;
        // The first wait would have ended here. After the break at kWait / 2, this call begins a
        // new one, which ends at 2 * kWait.
        EXPECT_FALSE(watch.CustomerIsLost(true, false, kWait)) << c.what;
        EXPECT_FALSE(watch.CustomerIsLost(true, false, kWait + kWait - 0.02f)) << c.what;
        EXPECT_TRUE(watch.CustomerIsLost(true, false, kWait + kWait)) << c.what;
    }
}

// The game brings customer 1 at step 0, 2 at step 6 and 3 at step 8.
TEST(TutorialCustomerWatch, AStepIsAnsweredByTheStepThatBringsItsPartsCustomer) {
    // Indexed by step: 0 to 5 lead back to 0, 6 and 7 to 6, 8 to 11 to 8.
    const int expected[] = {0, 0, 0, 0, 0, 0, 6, 6, 8, 8, 8, 8};
    for (int step = 0; step < 12; ++step)
        EXPECT_EQ(TutorialCustomerWatch::StepThatBringsACustomer(step), expected[step]) << "step " << step;
    // Steps outside 0 to 11 belong to no customer and give -1.
    EXPECT_EQ(TutorialCustomerWatch::StepThatBringsACustomer(12), -1);
    EXPECT_EQ(TutorialCustomerWatch::StepThatBringsACustomer(-1), -1);
}

}  // namespace
