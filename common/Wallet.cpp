/*
 * Keeps a plain signed total: 3 coins charged 5 stand at -2, and earning 4 then makes 2, unless
 * ClampAtZero ran between.
 */
#include "common/Wallet.h"

void Wallet::Earn(int coins) { totalMoneyMade_ += coins; }

void Wallet::Charge(int coins) { totalMoneyMade_ -= coins; }

void Wallet::ChargeForThrowingAway(int coins) {
    Charge(coins);
    ++totalPenalties_;
}

void Wallet::ClampAtZero() {
    if (totalMoneyMade_ < 0) totalMoneyMade_ = 0;
}

void Wallet::Reset() {
    totalMoneyMade_ = 0;
    totalPenalties_ = 0;
}

std::string Wallet::MoneyLabel() const { return "$" + std::to_string(totalMoneyMade_); }
