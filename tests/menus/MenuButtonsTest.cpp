// The main menu's buttons as a player taps them: what each writes for the next
// game, and the scene it opens a quarter of a second later.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

// Clicks the main menu's buttons in a simulated application and compares the preference store and
// the active scene with what a player should get. One table-driven test seeds the store with
// marker values, clicks, and looks at the scene on both sides of the delay; a second does the same
// for the way back from the other screens. The remaining tests make longer trips from menu to game
// to pause panel, to show what survives a round trip. Each test starts the application first and
// only then writes its own values.
struct MenuCase {
    const char* button;
    const char* scene;
    const char* gameMode;  // "" when the button writes no mode
    int isTutorial;        // -1 when the button writes none
    int candyAdded;
};

class MenuButton : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuButton, WritesTheNextGameAndOpensItsSceneAfterAQuarterSecond) {
    const MenuCase c = GetParam();
    GameScene h;
    StartApplication(h);
    // These two seeds are values no row of the table expects, so a button that writes nothing can
    // be told from one that does: the shop must leave the 7 alone, while career mode must turn it
    // into 0.
    Prefs::SetString(PrefKeys::kGameMode, "untouched");
    Prefs::SetInt(PrefKeys::kIsTutorial, 7);
    // Starting from 2 instead of nothing tells adding from overwriting: the tutorial row must end
    // at 2 + 3 = 5, not at 3.
    Prefs::SetInt(PrefKeys::kAvailableCandy, 2);
    const int clicks = h.TimesPlayed(0);

    h.Click(c.button);
    EXPECT_EQ(h.TimesPlayed(0), clicks + 1) << "the click sound";
    // The first character decides which text is expected, so gameMode must point to a string and
    // never be null.
    EXPECT_EQ(Prefs::GetString(PrefKeys::kGameMode), *c.gameMode ? c.gameMode : "untouched");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kIsTutorial), c.isTutorial < 0 ? 7 : c.isTutorial);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 2 + c.candyAdded);
    h.Seconds(0.2f);
    EXPECT_EQ(ActiveScene(), "Menu") << "still waiting";
    // The two waits add up to 0.25 s. Together the checks bracket the delay: a scene that opens
    // before 0.2 s fails the first one, and a scene that opens after 0.25 s fails this one.
    h.Seconds(0.05f);
    EXPECT_EQ(ActiveScene(), c.scene);
}

// The test name is the button name without its first 11 characters, "Button-Load", so
// "Button-LoadShop" becomes "Shop". This also drops the hyphen, which googletest does not accept
// in a name. A button name shorter than 11 characters would make substr throw.
INSTANTIATE_TEST_SUITE_P(Menu, MenuButton,
                         ::testing::Values(MenuCase{"Button-LoadCareerMode", "LevelSelection", "CAREER", 0, 0},
                                           MenuCase{"Button-LoadFreePlay", "Game", "FREEPLAY", 0, 0},
                                           MenuCase{"Button-LoadTutorial", "Game", "FREEPLAY", 1, 3},
                                           MenuCase{"Button-LoadShop", "Shop", "", -1, 0},
                                           MenuCase{"Button-LoadCoinPack", "BuyCoinPack", "", -1, 0}),
                         [](const auto& info) { return std::string(info.param.button).substr(11); });

class BackButton : public ::testing::TestWithParam<const char*> {};

TEST_P(BackButton, GoesBackToTheMenuAfterAQuarterSecond) {
    GameScene h;
    StartApplication(h);
    h.LoadAlone(GetParam());
    h.Frames(1);
    const int clicks = h.TimesPlayed(0);
    h.Click("Button-LoadMenu");
    EXPECT_EQ(h.TimesPlayed(0), clicks + 1);
    h.Seconds(0.2f);
    EXPECT_EQ(ActiveScene(), GetParam());
    h.Seconds(0.05f);
    EXPECT_EQ(ActiveScene(), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Screens, BackButton, ::testing::Values("LevelSelection", "Shop", "BuyCoinPack"));

TEST(MenuTest, EveryTutorialStartAddsThreeCandies) {
    GameScene h;
    StartApplication(h);
    for (int start = 1; start <= 2; ++start) {
        ClickAndWait(h, "Button-LoadTutorial");
        ASSERT_EQ(ActiveScene(), "Game");
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 3 * start);
        h.Click("Button-Pause");
        // The wait of 0.1 s is shorter than the menu's own quarter second, so it also shows that
        // leaving the game has no such delay.
        ClickAndWait(h, "Button-LoadMenuFromGameScene", 0.1f);
        ASSERT_EQ(ActiveScene(), "Menu") << "left at once";
    }
}

// The menu is left once: a second tap before the scene opens, on the same
// button or on another, writes nothing, sounds nothing and does not put the
// scene off; it opens a quarter of a second after the first tap, not earlier.
struct SecondTapCase {
    const char* what;
    const char* first;
    const char* second;
    const char* scene;
    int candyAdded;
    int isTutorial;
};
void PrintTo(const SecondTapCase& c, std::ostream* os) { *os << c.what; }

class SecondTap : public ::testing::TestWithParam<SecondTapCase> {};

TEST_P(SecondTap, BeforeTheSceneOpensChangesNothing) {
    const SecondTapCase& c = GetParam();
    GameScene h;
    StartApplication(h);
    Prefs::SetInt(PrefKeys::kAvailableCandy, 2);
    Prefs::SetInt(PrefKeys::kIsTutorial, 7);
    const int clicks = h.TimesPlayed(0);

    // Frames of 1/60 s: the first tap's scene opens in the 15th frame after it.
    h.Click(c.first);
    h.Frames(6);
    h.Click(c.second);  // a press and a release: two frames
    EXPECT_EQ(h.TimesPlayed(0), clicks + 1) << "one click sound";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 2 + c.candyAdded);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kIsTutorial), c.isTutorial);
    h.Frames(6);
    EXPECT_EQ(ActiveScene(), "Menu") << "still waiting one frame before the quarter second";
    h.Frames(1);
    EXPECT_EQ(ActiveScene(), c.scene);
    h.Seconds(0.5f);
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 2 + c.candyAdded);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, SecondTap,
    ::testing::Values(SecondTapCase{"TutorialTwice", "Button-LoadTutorial", "Button-LoadTutorial", "Game", 3, 1},
                      SecondTapCase{"ShopThenTutorial", "Button-LoadShop", "Button-LoadTutorial", "Shop", 0, 7},
                      SecondTapCase{"TutorialThenFreePlay", "Button-LoadTutorial", "Button-LoadFreePlay", "Game", 3,
                                    1}),
    [](const auto& info) { return std::string(info.param.what); });

// A stock of candy at the most an int holds stays there; it never wraps round.
TEST(MenuTest, TheTutorialsCandyStopsAtTheMostAStockHolds) {
    GameScene h;
    StartApplication(h);
    Prefs::SetInt(PrefKeys::kAvailableCandy, std::numeric_limits<int>::max() - 1);
    h.Click("Button-LoadTutorial");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), std::numeric_limits<int>::max());
}

TEST(MenuTest, TheMenuShowsTheStoredCoinsAndRunsAtFullSpeed) {
    GameScene h;
    StartApplication(h);
    // The coins are stored while the menu is already open, so the label can only be right if the
    // menu reads the store again on the way back.
    Prefs::SetInt(PrefKeys::kPlayerMoney, 1234);
    ClickAndWait(h, "Button-LoadFreePlay");
    h.Click("Button-Pause");
    ClickAndWait(h, "Button-LoadMenuFromGameScene", 0.1f);
    EXPECT_EQ(TextOf("PlayerCoinsText"), "1234");
    EXPECT_EQ(Time::TimeScale(), 1);
}

// Restart writes nothing, so the game comes back in the mode it was in.
TEST(MenuTest, RestartKeepsTheModeOfTheGame) {
    GameScene h;
    StartApplication(h);
    ClickAndWait(h, "Button-LoadTutorial");
    // The snapshot is taken after the tutorial button has made its writes, so equality at the end
    // also proves that a restart does not give the three candies again.
    const auto before = h.prefs().All();
    h.Click("Button-Pause");
    h.Click("Button-Restart");
    h.Frames(2);
    EXPECT_EQ(ActiveScene(), "Game");
    EXPECT_TRUE(Session().isTutorial);
    EXPECT_EQ(h.prefs().All(), before);
}

// The switches of the settings, opened from the menu and from the pause panel, are one setting.
TEST(MenuTest, TheSwitchesOfThePausePanelAndTheMenuAreTheSameSetting) {
    GameScene h;
    StartApplication(h);
    h.Click("Button-Settings");
    h.Click("Switch-Sound");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kSoundState), 0);
    EXPECT_FALSE(RunState().globalSoundState);
    h.Click("Button-CloseSettings");
    ClickAndWait(h, "Button-LoadFreePlay");
    h.Click("Button-Pause");
    h.Click("Button-Settings");
    EXPECT_EQ(TextOf("Switch-Sound"), "Off");
    EXPECT_EQ(TextOf("Switch-Music"), "On");
    h.Click("Switch-Music");
    h.Click("Switch-Sound");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kMusicState), 0);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kSoundState), 1);
    EXPECT_TRUE(RunState().globalSoundState);
    h.Click("Button-CloseSettings");
    ClickAndWait(h, "Button-LoadMenuFromGameScene", 0.1f);
    h.Click("Button-Settings");
    EXPECT_EQ(TextOf("Switch-Sound"), "On");
    EXPECT_EQ(TextOf("Switch-Music"), "Off");
}

}  // namespace
