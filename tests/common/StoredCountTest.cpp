// The counts the player owns (coins, candy) as the game reads them from the
// store: a count is never below 0, and one that a damaged or edited save holds
// below 0 reads as 0, is set right in the store and is told once, naming its
// key, on standard error and in the log. Played as a player meets it: the menu
// showing the coins, the shop selling with them, the candy dispenser's stock.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "common/PrefKeys.h"
#include "common/StoredCount.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

struct ReadCase {
    const char* what;
    const char* key;
    bool stored;  // else the key is absent
    int value;
    int reads;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

std::string Message(const std::string& key, int value) {
    return "Preference store: key '" + key + "' holds " + std::to_string(value) +
           ", which no count can be; it reads as 0 and is saved as 0.";
}

class StoredCountRead : public testing::TestWithParam<ReadCase> {
protected:
    GameHarness h;
};

TEST_P(StoredCountRead, ReadsWhatIsStoredOrZeroForLessThanNothing) {
    const ReadCase& c = GetParam();
    if (c.stored) Prefs::SetInt(c.key, c.value);
    Log::Clear();
    testing::internal::CaptureStderr();
    const int first = StoredCount::Read(c.key);
    const int second = StoredCount::Read(c.key);
    const std::string err = testing::internal::GetCapturedStderr();

    EXPECT_EQ(first, c.reads);
    EXPECT_EQ(second, c.reads);
    const bool damaged = c.stored && c.value < 0;
    EXPECT_EQ(log_lines::CountOfLine(Message(c.key, c.value)), damaged ? 1 : 0) << "told once, in the log";
    EXPECT_EQ(err, damaged ? Message(c.key, c.value) + "\n" : "") << "and on standard error";
    EXPECT_EQ(Prefs::HasKey(c.key), c.stored) << "an absent count stays absent";
    if (c.stored) EXPECT_EQ(Prefs::GetInt(c.key), c.reads) << "the store holds what the game reads";
}

INSTANTIATE_TEST_SUITE_P(Counts, StoredCountRead,
                         testing::Values(ReadCase{"CoinsAbsent", PrefKeys::kPlayerMoney, false, 0, 0},
                                         ReadCase{"NoCoins", PrefKeys::kPlayerMoney, true, 0, 0},
                                         ReadCase{"SomeCoins", PrefKeys::kPlayerMoney, true, 250, 250},
                                         ReadCase{"TheMostCoins", PrefKeys::kPlayerMoney, true,
                                                  std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                                         ReadCase{"OneCoinLessThanNothing", PrefKeys::kPlayerMoney, true, -1, 0},
                                         ReadCase{"TheLeastCoins", PrefKeys::kPlayerMoney, true,
                                                  std::numeric_limits<int>::min(), 0},
                                         ReadCase{"CandyAbsent", PrefKeys::kAvailableCandy, false, 0, 0},
                                         ReadCase{"SomeCandy", PrefKeys::kAvailableCandy, true, 4, 4},
                                         ReadCase{"CandyLessThanNothing", PrefKeys::kAvailableCandy, true, -2, 0}),
                         [](const testing::TestParamInfo<ReadCase>& info) { return info.param.what; });

// Every reader of the two counts goes through the one reading: the menu, the
// shop and the coin packs show 0 coins and the game 0 candy, each told once.
TEST(StoredCountTest, ADamagedSaveShowsNoCoinsAndNoCandyAndSaysSoOnce) {
    GameScene h;
    Prefs::SetInt(PrefKeys::kPlayerMoney, -500);
    Prefs::SetInt(PrefKeys::kAvailableCandy, -2);
    testing::internal::CaptureStderr();
    StartApplication(h);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "0");
    ClickAndWait(h, "Button-LoadShop");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "Shop");
    EXPECT_EQ(TextOf("PlayerCoinText"), "0");
    h.Click("ShopItem-1");
    EXPECT_EQ(h.EffectsPlayed().back(), 1) << "no coins buy nothing";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), 0);
    ClickAndWait(h, "Button-LoadMenu");
    ClickAndWait(h, "Button-LoadFreePlay");
    ASSERT_EQ(ActiveScene(), "Game");
    h.Frames(1);
    const std::string err = testing::internal::GetCapturedStderr();

    bool candyShown = false;
    for (const DrawItem& item : h.world().LastDrawList().items)
        if (item.objectName == "CandyCountText") candyShown = item.text == "x0";
    EXPECT_TRUE(candyShown) << "the dispenser's stock reads x0";
    EXPECT_EQ(log_lines::CountOfLine(Message(PrefKeys::kPlayerMoney, -500)), 1);
    EXPECT_EQ(log_lines::CountOfLine(Message(PrefKeys::kAvailableCandy, -2)), 1);
    EXPECT_EQ(err, Message(PrefKeys::kPlayerMoney, -500) + "\n" + Message(PrefKeys::kAvailableCandy, -2) + "\n");
}

}  // namespace
