/*
 * Works out a served customer's bill, adds it to the session's wallet and shows it. The prices
 * come from the caller, the tip from the time since creation, and the bonus from stored shop
 * purchases. The money text and both effects are optional: a missing template leaves out the
 * picture, not the payment.
 */
#include "customers/CustomerPayment.h"

#include <cmath>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "presentation/TextMeshController.h"

namespace {
// Halves go to the even neighbour: 17.5 -> 18, 16.5 -> 16.
int RoundHalfToEven(float value) {
    // floor keeps the rest between 0 and 1 for negative values too: -2.3 gives -3 and 0.7, which
    // rounds to -2.
    const double down = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - down;
    double rounded = rest > 0.5 ? down + 1 : rest < 0.5 ? down : (std::fmod(down, 2.0) == 0 ? down : down + 1);
    return static_cast<int>(rounded);
}
}  // namespace

// The walk in counts against the tip; a candy refill does not raise it.
int CustomerPayment::Tip(float customerPatience) const {
    // Each second since creation costs one coin: patience 30, paid after 12.5 seconds, leaves 17.5
    // and a tip of 18. Past 30 seconds the result turns negative and counts as 0.
    const int tip = RoundHalfToEven(customerPatience - (Time::GameTime() - creationTime));
    return tip < 0 ? 0 : tip;
}

int CustomerPayment::ShopBonus() {
    // Bonuses add up, so owning all three items gives 21 on every bill.
    int bonus = 0;
    if (Prefs::GetInt(PrefKeys::ShopItemKey(1)) == 1) bonus += 4;
    if (Prefs::GetInt(PrefKeys::ShopItemKey(2)) == 1) bonus += 7;
    if (Prefs::GetInt(PrefKeys::ShopItemKey(3)) == 1) bonus += 10;
    return bonus;
}

void CustomerPayment::Pay(Vector3 here, int dishPrice, int drinkPrice, float customerPatience) const {
    const int tip = Tip(customerPatience);
    const int bonus = ShopBonus();
    Log::Write("mainOrderPrice: " + std::to_string(dishPrice) + " // sideReqPrice: " + std::to_string(drinkPrice));
    const int payment = dishPrice + drinkPrice + tip + bonus;
    Log::Write("FinalMoney: " + std::to_string(dishPrice) + "/" + std::to_string(drinkPrice) + "/" +
               std::to_string(tip) + "/" + std::to_string(bonus));
    // The money is credited before anything is shown, so it does not depend on the templates
    // below.
    Session().wallet.Earn(payment);

    GameObject* text = money3dText ? Instantiate(money3dText.Get(), here + Vector3(0, 0, -0.8f), Vector3()) : nullptr;
    Log::Write("FinalMoney: " + std::to_string(payment));
    if (text)
        if (auto* label = text->GetComponent<TextMeshController>()) label->myText = "$" + std::to_string(payment);
    if (coinsGfx) Instantiate(coinsGfx.Get(), here + Vector3(0, -0.5f, -0.8f), Vector3());
}

void CustomerPayment::ShowHappy(Vector3 here) const {
    if (!visualGfx) return;
    GameObject* effect = Instantiate(visualGfx.Get(), here + Vector3(0, 2, -0.8f), Vector3());
    effect->SetName("VisualGfx");
}
