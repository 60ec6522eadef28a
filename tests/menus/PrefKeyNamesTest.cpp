// The names under which the game keeps its settings and progress. Players'
// stores already hold these exact strings, so each key is checked against its
// literal name, and for each family of keys a value written under the literal
// name is shown to be the one the game reads (or the game writes it there).
#include <gtest/gtest.h>
#include <ostream>

#include <algorithm>
#include <cctype>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
// The game's shared state these tests read, kept in one place.
int RequiredBalance() { return Session().requiredBalance; }
// Read through a function, like the balance above, so the tests do not depend on where the shared
// state keeps it.
bool CandyAllowed() { return Session().canUseCandy; }

// The last field of the payment line "FinalMoney: dish/drink/tip/bonus".
std::string ShopBonusPaid() {
    // Takes the first payment line with exactly three slashes and returns what follows the last
    // one: "FinalMoney: 20/5/3/14" gives "14". Tests must therefore make sure that no other
    // customer pays first.
    for (const std::string& line : log_lines::LinesStartingWith("FinalMoney: "))
        if (std::count(line.begin(), line.end(), '/') == 3) return line.substr(line.rfind('/') + 1);
    // This text equals no amount, so a missing payment fails the comparison and says why.
    return "(no payment)";
}

// Pairs the name the code builds with the literal it must equal.
struct KeyName {
    std::string key;
    const char* stored;
};
// GoogleTest finds this by argument type, so it has to stay in the namespace of KeyName; failures
// then show the stored name instead of raw bytes.
void PrintTo(const KeyName& c, std::ostream* os) { *os << c.stored; }

class StoredKeyName : public testing::TestWithParam<KeyName> {};

// Each pair runs as a test of its own, so one renamed key does not hide another.
TEST_P(StoredKeyName, IsTheNamePlayersStoresHold) { EXPECT_EQ(GetParam().key, GetParam().stored); }

INSTANTIATE_TEST_SUITE_P(
    EveryKey, StoredKeyName,
    testing::Values(
        KeyName{PrefKeys::kInited, "Inited"}, KeyName{PrefKeys::kSoundState, "SoundState"},
        KeyName{PrefKeys::kMusicState, "MusicState"}, KeyName{PrefKeys::kPlayerMoney, "PlayerMoney"},
        KeyName{PrefKeys::kGameMode, "gameMode"}, KeyName{PrefKeys::kIsTutorial, "IsTutorial"},
        KeyName{PrefKeys::kAvailableCandy, "AvailableCandy"}, KeyName{PrefKeys::kUserLevelAdvance, "userLevelAdvance"},
        KeyName{PrefKeys::kCareerLevelId, "careerLevelID"}, KeyName{PrefKeys::kCareerPrize, "careerPrize"},
        KeyName{PrefKeys::kCareerGoalBallance, "careerGoalBallance"},
        KeyName{PrefKeys::kCareerAvailableTime, "careerAvailableTime"},
        KeyName{PrefKeys::kAvailableProducts, "availableProducts"}, KeyName{PrefKeys::kCanUseCandy, "canUseCandy"},
        KeyName{PrefKeys::kLevelLocation, "levelLocation"}, KeyName{PrefKeys::kLargerTextState, "LargerTextState"},
        KeyName{PrefKeys::kReducedMotionState, "ReducedMotionState"},
        KeyName{PrefKeys::kVibrationState, "VibrationState"}, KeyName{PrefKeys::kTapToPlaceState, "TapToPlaceState"},
        KeyName{PrefKeys::LevelKey(1), "Level-1"},
        KeyName{PrefKeys::LevelKey(3), "Level-3"}, KeyName{PrefKeys::LevelKey(12), "Level-12"},
        KeyName{PrefKeys::CareerProductKey(0), "careerProduct_0"},
        KeyName{PrefKeys::CareerProductKey(4), "careerProduct_4"},
        KeyName{PrefKeys::CareerProductKey(10), "careerProduct_10"}, KeyName{PrefKeys::ShopItemKey(1), "shopItem-1"},
        KeyName{PrefKeys::ShopItemKey(4), "shopItem-4"}, KeyName{PrefKeys::ShopItemKey(10), "shopItem-10"}),
    [](const testing::TestParamInfo<KeyName>& info) {
        // Test names may not hold characters such as "-", so only letters and digits stay:
        // "shopItem-10" becomes "shopItem10". Names must remain unique after this, so two keys
        // that differ only in punctuation would clash.
        std::string name;
        for (char c : std::string(info.param.stored))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

// What a level button leaves in the store, written under the literal names.
TEST(PrefKeyNamesTest, ACareerGameReadsItsLevelFromTheStoredNames) {
    GameScene h;
    // Literals are used here instead of the PrefKeys constants: with the constants, a renamed key
    // would change on both sides and the test would still pass. All are written before the load,
    // when the scene reads them.
    Prefs::SetString("gameMode", "CAREER");
    Prefs::SetInt("careerGoalBallance", 750);
    Prefs::SetInt("careerAvailableTime", 150);
    Prefs::SetInt("canUseCandy", 1);
    Prefs::SetInt("availableProducts", 1);
    Prefs::SetInt("careerProduct_0", 3);
    h.Load("Game");
    EXPECT_EQ(RequiredBalance(), 750);
    EXPECT_EQ(h.Controller()->availableTime, 150);
    EXPECT_TRUE(CandyAllowed());

    // The only dish of the level is dish number 3 (index 2).
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    // Stops the test here when nobody was seated, as front() of an empty vector is undefined.
    ASSERT_FALSE(seated.empty());
    EXPECT_EQ(seated.front()->order.customerNeeds, 2);
}

TEST(PrefKeyNamesTest, TheTutorialFlagIsReadFromItsStoredName) {
    GameScene h;
    Prefs::SetString("gameMode", "FREEPLAY");
    Prefs::SetInt("IsTutorial", 1);
    h.Load("Game");
    // The flag shows in two ways: the indicator is there, and the start countdown of an ordinary
    // game is not.
    EXPECT_NE(GameObject::Find("TutorialModeIndicator"), nullptr);
    EXPECT_EQ(GameObject::Find("Countdown"), nullptr);
}

TEST(PrefKeyNamesTest, AGivenCandyIsTakenFromTheStoredStock) {
    GameScene h;
    Prefs::SetInt("AvailableCandy", 3);
    h.Load("Game");
    Session().gameIsFinished = true;  // no customers but ours
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, 2);
    // One candy given from a stock of 3 must leave 2 under the literal name, which covers both the
    // read and the write.
    c->ReceiveCandy();
    EXPECT_EQ(Prefs::GetInt("AvailableCandy"), 2);
}

TEST(PrefKeyNamesTest, OwnedShopItemsAreReadFromTheirStoredNames) {
    GameScene h;
    // Items 1 and 3 are owned and 2 is left out, so key numbers shifted by one would show the
    // wrong decorations.
    Prefs::SetInt("shopItem-1", 1);
    Prefs::SetInt("shopItem-3", 1);
    h.Load("Game");
    EXPECT_NE(GameObject::Find("Decor-Plant"), nullptr);
    EXPECT_EQ(GameObject::Find("Decor-Flowers"), nullptr);
    EXPECT_NE(GameObject::Find("Decor-Lantern"), nullptr);

    // Ends the flow of other customers, so the first payment line in the log belongs to the one
    // spawned here.
    Session().gameIsFinished = true;
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, 2);
    h.OrdersOnlyItsDish(c);
    // Handing the customer its own list of ingredients is a correct delivery, which brings about
    // the payment line read below.
    c->ReceiveOrder(c->order.productIngredientsIDs);
    EXPECT_EQ(ShopBonusPaid(), "14") << "4 + 10 coins for shop items 1 and 3";
}

TEST(PrefKeyNamesTest, TheFirstLaunchWritesTheStoredNames) {
    GameScene h;
    // Adding the audio players is what runs the first-launch setup; the store is still empty at
    // this point.
    h.AddAudioPlayers();
    EXPECT_TRUE(Log::Contains("Game is Inited!"));
    EXPECT_EQ(Prefs::GetInt("Inited"), 1);
    EXPECT_EQ(Prefs::GetInt("SoundState"), 1);
    EXPECT_EQ(Prefs::GetInt("MusicState"), 1);
    EXPECT_EQ(h.prefs().All().size(), 3u) << "the first launch writes these three keys and no other";
}

TEST(PrefKeyNamesTest, ALaterLaunchReadsTheSwitchesFromTheStoredNames) {
    GameScene h;
    // Marks the store as used before the audio players are added. Both switches are 0, unlike the
    // 1 a first launch writes, so defaults written over them would be noticed.
    Prefs::SetInt("Inited", 1);
    Prefs::SetInt("SoundState", 0);
    Prefs::SetInt("MusicState", 0);
    h.AddAudioPlayers();
    EXPECT_FALSE(Log::Contains("Game is Inited!"));
    // The two log lines differ in form: sound is printed as a truth value, music as a number.
    EXPECT_TRUE(Log::Contains("globalSoundState: False"));
    EXPECT_TRUE(Log::Contains("globalMusicState: 0"));
}

}  // namespace
