#pragma once
// One item of the shop: its number (which names its stored key), its price and
// how its button looks. An upgrade is bought once; the candy pack again and again.
// An owned upgrade keeps its picture and shows "Purchased" as a plain state in
// place of its price badge, so it does not look like something to press.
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
    Ref<Image> icon;     // the item's picture, kept once owned
    bool canBuyMultipleTimes = false;
    Ref<Image> priceBadge;                   // behind the price; takes ownedBadgeColor once owned; none: kept
    Color ownedBadgeColor{0, 0, 0, 0};       // the badge once owned (default: no badge at all)
    Color ownedTagColor{1, 0.8f, 0.45f, 1};  // the "Purchased" line

    static void Describe(FieldBuilder<ShopItemProperties>& f) {
        f.Field("itemIndex", &ShopItemProperties::itemIndex)
            .Field("itemPrice", &ShopItemProperties::itemPrice)
            .Field("priceTag", &ShopItemProperties::priceTag)
            .Field("icon", &ShopItemProperties::icon)
            .Field("canBuyMultipleTimes", &ShopItemProperties::canBuyMultipleTimes)
            .Field("priceBadge", &ShopItemProperties::priceBadge)
            .Field("ownedBadgeColor", &ShopItemProperties::ownedBadgeColor)
            .Field("ownedTagColor", &ShopItemProperties::ownedTagColor);
    }

    void Awake() override;

    // Whether the store says this item is owned.
    bool IsOwned() const;
};
