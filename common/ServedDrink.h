#pragma once
// What a customer asks of a drink template: its price, and showing a copy of it
// as the picture of the drink in the request bubble.
class ServedDrink {
public:
    virtual ~ServedDrink() = default;
    // Coins the drink adds to a payment.
    virtual int Price() const = 0;
    // Shows the brewed look and makes the copy a still picture.
    virtual void ShowAsOrdered() = 0;
};
