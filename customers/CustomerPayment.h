#pragma once
// What a served customer pays: the dish and drink prices, a tip for the time
// left, and the bonus of the shop items owned; and the money and coins shown.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

class CustomerPayment {
public:
    // Set by the template.
    Ref<GameObject> money3dText;  // floating money text made on payment
    Ref<GameObject> visualGfx;    // happy-customer effect
    Ref<GameObject> coinsGfx;     // coin effect made on payment

    // Game clock at creation; the tip counts from here.
    float creationTime = 0;

    // Logs the bill, adds it to the game's money and shows the money text and
    // coins at `here`.
    void Pay(Vector3 here, int dishPrice, int drinkPrice, float customerPatience) const;
    // The happy-customer effect above `here`.
    void ShowHappy(Vector3 here) const;

private:
    int Tip(float customerPatience) const;
    static int ShopBonus();
};
