#pragma once
// One item of the shop: its number (which names its stored key), its price and
// how its button looks. An upgrade is bought once; the candy pack again and again.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

class ShopItemProperties : public Behaviour {
public:
    int itemIndex = 0;   // 1-3 the upgrades, 4 the candy pack
    int itemPrice = 0;   // coins
    Ref<Text> priceTag;  // the price, or "Purchased" once owned
    Ref<Image> icon;     // hidden once owned
    bool canBuyMultipleTimes = false;

    static void Describe(FieldBuilder<ShopItemProperties>& f) {
        f.Field("itemIndex", &ShopItemProperties::itemIndex)
            .Field("itemPrice", &ShopItemProperties::itemPrice)
            .Field("priceTag", &ShopItemProperties::priceTag)
            .Field("icon", &ShopItemProperties::icon)
            .Field("canBuyMultipleTimes", &ShopItemProperties::canBuyMultipleTimes);
    }

    void Awake() override;

    // Whether the store says this item is owned.
    bool IsOwned() const;
};
