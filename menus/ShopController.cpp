/*
 * Sells the shop's items against the stored coin balance. Awake reads the balance and disables
 * what is already owned; a purchase checks ownership and price, lowers the balance in memory,
 * saves everything together and reloads the scene, so the labels are filled again from the store.
 * Items bought once and items bought repeatedly share this path and differ in the ownership mark
 * and in whether their button is disabled.
 */
#include "menus/ShopController.h"

#include <string>

#include "common/Coins.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SoundEffect.h"
#include "common/StoredCount.h"
#include "menus/ShopItemProperties.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene_io/SceneManager.h"

namespace {
// The item index whose purchase also adds candy to the stock.
constexpr int kCandyPackItem = 4;
constexpr int kCandyPerPack = 5;

}  // namespace

void ShopController::Awake() {
    availableMoney = StoredCount::Read(PrefKeys::kPlayerMoney);
    if (playerCoinUI) playerCoinUI->text = std::to_string(availableMoney);
    if (candyStockUI) candyStockUI->text = std::to_string(StoredCount::Read(PrefKeys::kAvailableCandy));
    // An owned item keeps its picture: the player sees what they have.
    for (const Ref<GameObject>& item : totalItemsForSale) {
        // Empty entries and objects without item properties are skipped, here and in the search by
        // index.
        auto* sip = item ? item->GetComponent<ShopItemProperties>() : nullptr;
        if (!sip || !sip->IsOwned()) continue;
        if (auto* button = item->GetComponent<Button>()) button->interactable = false;
    }
}

// The first item with this index is bought; an index that matches none does nothing.
void ShopController::BuyItem(int itemIndex) {
    for (const Ref<GameObject>& item : totalItemsForSale) {
        auto* sip = item ? item->GetComponent<ShopItemProperties>() : nullptr;
        if (sip && sip->itemIndex == itemIndex) {
            BuyItem(*sip);
            return;
        }
    }
}

void ShopController::BuyItem(ShopItemProperties& sip) { StartRoutine(BuyItemCo(Ref<ShopItemProperties>(&sip))); }

Routine ShopController::BuyItemCo(Ref<ShopItemProperties> sip) {
    // An upgrade is owned once: a second tap before the reload buys nothing.
    if (!sip || (!sip->canBuyMultipleTimes && sip->IsOwned())) co_return;
    // Having exactly the price is enough and leaves 0 coins. With 99 coins and a price of 100 the
    // purchase is refused and the message asks for 1 more coin.
    if (availableMoney < sip->itemPrice) {
        PlaySfx(Sfx::kRefused);
        if (messageUI) messageUI->text = MissingCoinsText(sip->itemPrice - availableMoney);
        co_return;
    }
    // Taken off before the wait, so another purchase made before the reload is checked against
    // what is left. From 100 coins, an item of 60 leaves 40 for the next.
    availableMoney -= sip->itemPrice;
    SavePurchase(*sip);
    if (!sip->canBuyMultipleTimes)
        if (auto* button = sip->GetComponent<Button>()) button->interactable = false;
    PlaySfx(Sfx::kPaid);
    co_await Seconds(reloadSceneDelay);
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}

std::string ShopController::MissingCoinsText(int missing) {
    return "You need " + std::to_string(missing) + (missing == 1 ? " more coin" : " more coins");
}

// One store transaction: a purchase is never saved without its price.
void ShopController::SavePurchase(const ShopItemProperties& sip) {
    // The batch lasts until the method returns and so spans all the writes below. The caller must
    // already have taken the price off availableMoney, which is stored as it stands.
    Prefs::Batch purchase;
    Prefs::SetInt(PrefKeys::kPlayerMoney, availableMoney);
    if (!sip.canBuyMultipleTimes) Prefs::SetInt(PrefKeys::ShopItemKey(sip.itemIndex), 1);
    if (sip.itemIndex == kCandyPackItem)
        Prefs::SetInt(PrefKeys::kAvailableCandy,
                      Coins::Add(StoredCount::Read(PrefKeys::kAvailableCandy), kCandyPerPack));
}
