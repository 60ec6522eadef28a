#pragma once
// The shop: coins buy upgrades (owned for good) and candy. A purchase is saved
// at once and the screen reloads a moment later, so every label and button is
// rebuilt from the store; an item already owned shows a disabled button. A tap
// on an item the coins do not reach says how many are missing; the candy in
// stock is shown beside the coins.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Text.h"

class GameObject;
class ShopItemProperties;

class ShopController : public Behaviour {
public:
    Ref<GameObject> playerMoney;                     // the coin display's holder (looks only)
    std::vector<Ref<GameObject>> totalItemsForSale;  // each with a Button and a ShopItemProperties
    Ref<Text> playerCoinUI;                          // the coins owned
    Ref<Text> candyStockUI;                          // the candy in stock; none: not shown
    Ref<Text> messageUI;                             // says how many coins a refused item misses; none: silent

    static void Describe(FieldBuilder<ShopController>& f) {
        f.Field("playerMoney", &ShopController::playerMoney)
            .Field("totalItemsForSale", &ShopController::totalItemsForSale)
            .Field("playerCoinUI", &ShopController::playerCoinUI)
            .Field("candyStockUI", &ShopController::candyStockUI)
            .Field("messageUI", &ShopController::messageUI)
            .Handler("BuyItem", &ShopController::BuyItem);
    }

    void Awake() override;

    // An item button's handler; the scene passes the item's number
    // ("ShopController.BuyItem:2"), which picks its item among totalItemsForSale.
    void BuyItem(int itemIndex);
    void BuyItem(ShopItemProperties& sip);

    // Coins left to spend on this visit of the screen.
    int AvailableMoney() const { return availableMoney; }

    // "You need 35 more coins" ("1 more coin").
    static std::string MissingCoinsText(int missing);

private:
    Routine BuyItemCo(Ref<ShopItemProperties> sip);
    // The writes of one purchase, together: coins, ownership, candy.
    void SavePurchase(const ShopItemProperties& sip);

    int availableMoney = 0;
    float reloadSceneDelay = 1;  // seconds between a purchase and the reload
};
