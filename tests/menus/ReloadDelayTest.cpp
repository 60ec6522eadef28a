// After a purchase the screen reloads to show the new coins: the coin packs
// 0.4 s after the tap, the shop 1 s after it; not earlier.
#include <gtest/gtest.h>

#include <string>

#include "common/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

struct ReloadCase {
    const char* way;  // the menu button that opens the screen
    const char* scene;
    const char* button;  // what is bought
    float delay;         // seconds from the tap to the reload
};
}  // namespace

TEST(ReloadDelay, TheScreenReloadsOnlyOnceItsDelayIsOver) {
    const ReloadCase rows[] = {{"Button-LoadCoinPack", "BuyCoinPack", "CoinPack-2", 0.4f},
                               {"Button-LoadShop", "Shop", "ShopItem-4", 1.0f}};
    for (const ReloadCase& row : rows) {
        SCOPED_TRACE(row.scene);
        GameScene h;
        StartApplication(h);
        Prefs::SetInt(PrefKeys::kPlayerMoney, 5000);
        ClickAndWait(h, row.way);
        h.Frames(1);
        ASSERT_EQ(ActiveScene(), row.scene);
        const int coins = Prefs::GetInt(PrefKeys::kPlayerMoney);
        Ref<GameObject> shown(h.Find(row.button));

        h.Click(row.button);
        ASSERT_NE(Prefs::GetInt(PrefKeys::kPlayerMoney), coins) << "bought";
        h.Seconds(row.delay - 0.05f);
        EXPECT_TRUE(shown) << "the screen has not reloaded yet";
        h.Seconds(0.1f);
        EXPECT_FALSE(shown) << "reloaded";
        EXPECT_EQ(ActiveScene(), row.scene);
        EXPECT_EQ(TextOf("PlayerCoinText"), std::to_string(Prefs::GetInt(PrefKeys::kPlayerMoney)));
    }
}
