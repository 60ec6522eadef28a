// What the shop answers a player: a tap on an item the coins do not reach says
// how many are missing and changes nothing; an owned upgrade keeps its picture
// and shows "Purchased" as a state, not a button to press, and a tap on it does
// nothing; the candy in stock is shown and follows a candy pack.
#include <gtest/gtest.h>

#include <string>

#include "common/PrefKeys.h"
#include "menus/ShopItemProperties.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

std::string Item(int index) { return "ShopItem-" + std::to_string(index); }
ShopItemProperties* Props(int index) { return GameObject::Find(Item(index))->GetComponent<ShopItemProperties>(); }
int PriceOf(int index) { return Props(index)->itemPrice; }

// The shop opened from the menu with what the store holds then.
void OpenShop(GameScene& h) {
    StartApplication(h);
    ClickAndWait(h, "Button-LoadShop");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "Shop");
}

struct ShortCase {
    int item;
    int missing;
    const char* says;
};
void PrintTo(const ShortCase& c, std::ostream* os) { *os << "item " << c.item << ", " << c.missing << " short"; }

class TooFewCoins : public testing::TestWithParam<ShortCase> {};

TEST_P(TooFewCoins, ATapSaysHowManyCoinsAreMissingAndChangesNoCoins) {
    const ShortCase& c = GetParam();
    GameScene h;
    OpenShop(h);
    const int coins = PriceOf(c.item) - c.missing;
    Prefs::SetInt(PrefKeys::kPlayerMoney, coins);
    OpenShop(h);
    EXPECT_EQ(TextOf("ShopMessage"), "");
    const auto before = h.prefs().All();
    h.Click(Item(c.item));
    EXPECT_EQ(TextOf("ShopMessage"), c.says);
    EXPECT_EQ(h.EffectsPlayed().back(), 1) << "the refusal";
    h.Seconds(1.2f);
    EXPECT_EQ(h.prefs().All(), before);
    EXPECT_EQ(TextOf("PlayerCoinText"), std::to_string(coins));
    EXPECT_EQ(TextOf("ShopMessage"), c.says) << "the answer went before it could be read";
}

INSTANTIATE_TEST_SUITE_P(Shop, TooFewCoins,
                         testing::Values(ShortCase{3, 35, "You need 35 more coins"},
                                         ShortCase{1, 1, "You need 1 more coin"},
                                         ShortCase{4, 60, "You need 60 more coins"}));

TEST(ShopAnswers, ABoughtUpgradeKeepsItsPictureShowsPurchasedAsAStateAndATapDoesNothing) {
    GameScene h;
    OpenShop(h);
    const Color forSale = Props(2)->priceBadge->color;
    Prefs::SetInt(PrefKeys::kPlayerMoney, PriceOf(2) + 10);
    OpenShop(h);
    h.Click(Item(2));
    h.Seconds(1.05f);
    ASSERT_EQ(Prefs::GetInt(PrefKeys::ShopItemKey(2)), 1);
    EXPECT_EQ(Props(2)->priceTag->text, "Purchased");
    EXPECT_TRUE(Props(2)->icon->enabled && Props(2)->icon->gameObject()->activeInHierarchy()) << "its picture went";
    EXPECT_FALSE(Interactable(Item(2)));
    const Color badge = Props(2)->priceBadge->color;
    EXPECT_NE(badge, forSale) << "the owned item's state still wears the price's button";
    EXPECT_LT(badge.a, 0.3f) << "the owned item's state still looks like a button";
    EXPECT_NE(Props(2)->priceTag->color, Props(1)->priceTag->color);
    EXPECT_EQ(Props(1)->priceBadge->color, forSale) << "an item still for sale keeps its price badge";

    const auto before = h.prefs().All();
    const size_t sounds = h.EffectsPlayed().size();
    h.Click(Item(2));
    h.Seconds(1.2f);
    EXPECT_EQ(h.prefs().All(), before);
    EXPECT_EQ(h.EffectsPlayed().size(), sounds) << "a tap on an owned item sounded";
    EXPECT_EQ(TextOf("ShopMessage"), "");
    EXPECT_EQ(TextOf("PlayerCoinText"), "10");
}

TEST(ShopAnswers, TheCandyInStockIsShownAndFollowsACandyPack) {
    GameScene h;
    OpenShop(h);
    Prefs::SetInt(PrefKeys::kAvailableCandy, 7);
    Prefs::SetInt(PrefKeys::kPlayerMoney, PriceOf(4));
    OpenShop(h);
    EXPECT_EQ(TextOf("CandyStockText"), "7");
    h.Click(Item(4));
    h.Seconds(1.05f);
    EXPECT_EQ(TextOf("CandyStockText"), "12");
}

}  // namespace
