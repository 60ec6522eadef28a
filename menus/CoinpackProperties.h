#pragma once
// One coin pack: the coins it adds and the price it shows.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/Text.h"

class CoinpackProperties : public Behaviour {
public:
    int itemIndex = 0;    // the pack's number; only 1, 2 and 3 add coins
    float itemPrice = 0;  // the price shown
    int itemValue = 0;    // coins added
    Ref<Text> valueLabel;
    Ref<Text> priceLabel;

    static void Describe(FieldBuilder<CoinpackProperties>& f) {
        f.Field("itemIndex", &CoinpackProperties::itemIndex)
            .Field("itemPrice", &CoinpackProperties::itemPrice)
            .Field("itemValue", &CoinpackProperties::itemValue)
            .Field("valueLabel", &CoinpackProperties::valueLabel)
            .Field("priceLabel", &CoinpackProperties::priceLabel);
    }

    void Start() override;

    // The price as shown: up to seven significant digits, no trailing zeros.
    static std::string PriceText(float price);
};
