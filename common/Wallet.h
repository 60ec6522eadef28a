#pragma once
// The money made in the game being played, and the things thrown away that
// cost some of it. Customers earn into it, the bin charges it; the total may go
// below 0 for the rest of the frame in which it is charged, and the game
// controller raises it back to 0 at the end of its frame tick (ClampAtZero), so
// a charge and a payment in one frame still add up.
#include <string>

class Wallet {
public:
    int totalMoneyMade() const { return totalMoneyMade_; }
    // How many plates and burnt ingredients went into the bin.
    int totalPenalties() const { return totalPenalties_; }

    void Earn(int coins);
    void Charge(int coins);
    // A charge for something thrown away, counted as one more penalty.
    void ChargeForThrowingAway(int coins);
    // A total below 0 reads as 0 from here on.
    void ClampAtZero();
    // No money and no penalties, as a game starts.
    void Reset();

    // The head-up money label's text: "$" and the total.
    std::string MoneyLabel() const;

private:
    int totalMoneyMade_ = 0;
    int totalPenalties_ = 0;
};
