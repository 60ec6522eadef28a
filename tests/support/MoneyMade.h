#pragma once
// Puts a game's money made at a value through the wallet's own verbs, as if
// payments or charges had brought it there.
#include "common/Wallet.h"

inline void SetMoneyMade(Wallet& wallet, int coins) {
    const int change = coins - wallet.totalMoneyMade();
    if (change >= 0) wallet.Earn(change);
    else wallet.Charge(-change);
}
