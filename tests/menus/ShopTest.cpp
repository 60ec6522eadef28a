// The shop and the coin packs as a player uses them: what a purchase costs and
// saves, what the screen shows after its reload, and what an upgrade changes in
// the restaurant.
#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "menus/CoinpackProperties.h"
#include "menus/ShopController.h"
#include "menus/ShopItemProperties.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

// The same index names the scene object here and is passed to PrefKeys::ShopItemKey and BuyItem,
// so Item(2), "ShopItem-2", is the item whose purchase is stored under ShopItemKey(2).
std::string Item(int index) { return "ShopItem-" + std::to_string(index); }

// Finds the item afresh on each call, so a test that reopens or reloads the shop reads the item
// now in the scene and not a pointer kept from before. The result is not checked for null, so the
// shop must be open.
ShopItemProperties* Props(int index) { return GameObject::Find(Item(index))->GetComponent<ShopItemProperties>(); }

// Tests often call this twice: first with 0 coins, only to read a price, then with a balance
// worked out from that price, so no test depends on a fixed price. The return type must stay void,
// because ASSERT_EQ leaves through a plain return.
void OpenShop(GameScene& h, int coins) {
    StartApplication(h);
    // The balance is set after the start and before the click, so the shop already finds it when
    // it opens.
    Prefs::SetInt(PrefKeys::kPlayerMoney, coins);
    ClickAndWait(h, "Button-LoadShop");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "Shop");
}

TEST(ShopTest, ExactlyEnoughCoinsBuyAnUpgradeThatShowsPurchasedAndItsDecoration) {
    GameScene h;
    OpenShop(h, 0);
    const int price = Props(2)->itemPrice;
    OpenShop(h, price);
    EXPECT_EQ(TextOf("PlayerCoinText"), std::to_string(price));
    EXPECT_EQ(Props(2)->priceTag->text, std::to_string(price));

    h.Click(Item(2));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ShopItemKey(2)), 1);
    EXPECT_EQ(h.EffectsPlayed().back(), 2);
    // The stored values change at the tap, but the labels follow only with the delayed reload, so
    // the text is checked after this wait.
    h.Seconds(1.05f);
    EXPECT_EQ(TextOf("PlayerCoinText"), "0") << "the screen reloaded";
    EXPECT_EQ(Props(2)->priceTag->text, "Purchased");
    EXPECT_FALSE(Interactable(Item(2)));
    EXPECT_TRUE(Props(2)->icon->enabled) << "an owned item keeps its picture";
    // With 0 coins left, an item not yet owned still takes taps: owning an item disables its
    // button, being short of coins does not.
    EXPECT_TRUE(Interactable(Item(1)));

    ClickAndWait(h, "Button-LoadMenu");
    ClickAndWait(h, "Button-LoadFreePlay");
    ASSERT_EQ(ActiveScene(), "Game");
    // Only the decoration of item 2 may stand in the restaurant; the other two must be absent.
    EXPECT_NE(GameObject::Find("Decor-Flowers"), nullptr);
    EXPECT_EQ(GameObject::Find("Decor-Plant"), nullptr);
    EXPECT_EQ(GameObject::Find("Decor-Lantern"), nullptr);
}

TEST(ShopTest, EachCandyPackAddsFiveAndKeepsItsPrice) {
    GameScene h;
    OpenShop(h, 0);
    const int price = Props(4)->itemPrice;
    // The odd coin shows that each pack costs exactly its price: at a price of 100, 201 coins
    // become 101 and then 1.
    OpenShop(h, 2 * price + 1);
    for (int bought = 1; bought <= 2; ++bought) {
        h.Click(Item(4));
        h.Seconds(1.05f);
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 5 * bought);
        EXPECT_EQ(Props(4)->priceTag->text, std::to_string(price));
        EXPECT_TRUE(Interactable(Item(4)));
    }
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), 1);
    // A pack is recorded only as candy. No ownership key is written, whereas a bought upgrade sets
    // its key to 1.
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::ShopItemKey(4)));
}

TEST(ShopTest, TooFewCoinsPlaysTheRefusalAndChangesNothing) {
    GameScene h;
    OpenShop(h, 0);
    // The argument is evaluated before the call, so the price comes from the shop opened on the
    // previous line. The balance ends up one coin short.
    OpenShop(h, Props(3)->itemPrice - 1);
    // Copies the whole store, so a stray write to any key would show, not just a change in coins.
    const auto before = h.prefs().All();
    h.Click(Item(3));
    EXPECT_EQ(h.EffectsPlayed().back(), 1);
    // Waits longer than the 1.05 seconds used after a purchase, so a delayed change would be
    // caught too.
    h.Seconds(1.2f);
    EXPECT_EQ(h.prefs().All(), before);
    EXPECT_EQ(Props(3)->priceTag->text, std::to_string(Props(3)->itemPrice));
}

// An upgrade is owned once, so it is paid once: a second tap within the
// reload delay buys nothing, and its button stops taking taps at the first.
TEST(ShopTest, AnUpgradeTappedTwiceBeforeTheReloadCostsOnce) {
    GameScene h;
    OpenShop(h, 0);
    const int price = Props(1)->itemPrice;
    // Enough for two purchases, so only ownership can stop the second one. At a price of 100, 205
    // coins must end as 105.
    OpenShop(h, 2 * price + 5);
    h.Click(Item(1));
    EXPECT_FALSE(Interactable(Item(1)));
    h.Click(Item(1));
    // However the handler is reached, an owned upgrade is not sold again.
    GameObject::Find("ShopController")->GetComponent<ShopController>()->BuyItem(1);
    h.Frames(1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), price + 5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::ShopItemKey(1)), 1);
    EXPECT_EQ(h.TimesPlayed(2), 1) << "one purchase sounds";
    EXPECT_EQ(h.TimesPlayed(1), 0) << "and the second tap is no refusal";
    h.Seconds(1.05f);
    EXPECT_EQ(TextOf("PlayerCoinText"), std::to_string(price + 5));
    EXPECT_EQ(Props(1)->priceTag->text, "Purchased");
}

// The candy pack may be bought again and again: each tap within the reload
// delay is a purchase of its own, judged against the coins already lowered.
TEST(ShopTest, TheCandyPackTappedTwiceBeforeTheReloadIsBoughtTwice) {
    GameScene h;
    OpenShop(h, 0);
    const int price = Props(4)->itemPrice;
    // At a price of 100, 205 coins fall to 105 and then 5, so the third tap is refused as long as
    // the price is above 5.
    OpenShop(h, 2 * price + 5);
    h.Click(Item(4));
    EXPECT_TRUE(Interactable(Item(4)));
    h.Click(Item(4));
    h.Click(Item(4));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), 5);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 10);
    EXPECT_EQ(h.TimesPlayed(2), 2);
    EXPECT_EQ(h.TimesPlayed(1), 1) << "the third tap finds too few coins";
}

TEST(CoinPackTest, APackAddsItsCoinsAndIsPressableAgainAfterTheReload) {
    GameScene h;
    StartApplication(h);
    Prefs::SetInt(PrefKeys::kPlayerMoney, 10);
    ClickAndWait(h, "Button-LoadCoinPack");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "BuyCoinPack");
    auto* pack = GameObject::Find("CoinPack-2")->GetComponent<CoinpackProperties>();
    EXPECT_EQ(pack->valueLabel->text, std::to_string(pack->itemValue) + " Coins");
    EXPECT_EQ(pack->priceLabel->text, "$" + CoinpackProperties::PriceText(pack->itemPrice));
    h.Click("CoinPack-2");
    const int after = Prefs::GetInt(PrefKeys::kPlayerMoney);
    EXPECT_EQ(after, 10 + pack->itemValue);
    EXPECT_EQ(h.EffectsPlayed().back(), 2);
    EXPECT_FALSE(Interactable("CoinPack-2"));
    EXPECT_TRUE(Interactable("CoinPack-1")) << "only the chosen pack waits";
    // This wait is shorter than the shop's 1.05 seconds: the pack must be pressable again within
    // 0.45 seconds.
    h.Seconds(0.45f);
    EXPECT_TRUE(Interactable("CoinPack-2"));
    EXPECT_EQ(TextOf("PlayerCoinText"), std::to_string(after));
}

struct PriceCase {
    float price;
    const char* shown;
};

TEST(CoinPackTest, PricesShowUpToSevenDigitsWithoutTrailingZeros) {
    // 1234.567 needs all seven digits, while 19.99f is stored as roughly 19.9899998 and must still
    // round to 19.99. A whole price shows no decimal point.
    const PriceCase cases[] = {{0.99f, "0.99"}, {5, "5"}, {2.5f, "2.5"}, {1234.567f, "1234.567"}, {19.99f, "19.99"}};
    for (const PriceCase& c : cases) EXPECT_EQ(CoinpackProperties::PriceText(c.price), c.shown) << c.price;
}

}  // namespace
