// The wallet's verbs: a payment adds, a charge takes away and may leave the
// total below 0 until the clamp, which the game controller applies at the end
// of its frame tick; the label shows what the total is at that moment.
#include <gtest/gtest.h>

#include "common/Wallet.h"

namespace {
TEST(WalletTest, EarnsAndChargesInTheOrderTheyCome) {
    Wallet wallet;
    wallet.Earn(40);
    wallet.Charge(15);
    EXPECT_EQ(wallet.totalMoneyMade(), 25);
    EXPECT_EQ(wallet.MoneyLabel(), "$25");
    EXPECT_EQ(wallet.totalPenalties(), 0) << "a plain charge is no penalty";
}

TEST(WalletTest, AChargeBelowZeroShowsUntilTheClamp) {
    Wallet wallet;
    wallet.Earn(10);
    wallet.ChargeForThrowingAway(15);
    EXPECT_EQ(wallet.totalMoneyMade(), -5) << "a payment later in the same frame still counts in full";
    EXPECT_EQ(wallet.totalPenalties(), 1);
    wallet.ClampAtZero();
    EXPECT_EQ(wallet.totalMoneyMade(), 0);
    EXPECT_EQ(wallet.MoneyLabel(), "$0");
    wallet.Earn(7);
    EXPECT_EQ(wallet.totalMoneyMade(), 7) << "nothing of the old debt is kept";
}

TEST(WalletTest, TheClampLeavesZeroAndMoreAlone) {
    for (int coins : {0, 1, 480}) {
        Wallet wallet;
        wallet.Earn(coins);
        wallet.ClampAtZero();
        EXPECT_EQ(wallet.totalMoneyMade(), coins);
    }
}

TEST(WalletTest, ResetForgetsMoneyAndPenalties) {
    Wallet wallet;
    wallet.Earn(50);
    wallet.ChargeForThrowingAway(15);
    wallet.Reset();
    EXPECT_EQ(wallet.totalMoneyMade(), 0);
    EXPECT_EQ(wallet.totalPenalties(), 0);
}
}  // namespace
