/*
 * Writes the pack's coins and price into its two labels: 500 and 4.99 show as "500 Coins" and
 * "$4.99".
 */
#include "menus/CoinpackProperties.h"

#include <cstdio>
#include <string>

#include "platform/render/Text.h"

std::string CoinpackProperties::PriceText(float price) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(price));
    return digits;
}

void CoinpackProperties::Start() {
    if (valueLabel) valueLabel->text = std::to_string(itemValue) + " Coins";
    if (priceLabel) priceLabel->text = "$" + PriceText(itemPrice);
}
