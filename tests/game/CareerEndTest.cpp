// How a career game ends on the real "Game" scene: a win before the clock runs
// out pays the prize, keeps the winning time and earns stars by the time left; a
// time-out short of the target fails and leaves coins and progress alone. Frames
// of 1/64 s make every time since load an exact figure.
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <set>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "game/MainGameController.h"
#include "menus/MissionButtonController.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/MenuScreens.h"
#include "tests/support/MoneyMade.h"

namespace {
using log_lines::CountOfLine;

// Plays a career level up to a chosen moment, sets the money earned, and checks what the end of
// the game shows, plays and saves. The fixture writes the saved progress and coins, loads the
// level, and then moves time in exact frames. The win tests put the money in one frame before the
// intended end, so the game judges it in the frame that reaches that time. Failing, retrying and
// leaving for the menu start from the same set-up with a short limit of 20 s.
constexpr int kGoal = 300;
constexpr int kLimit = 120;
constexpr int kLevel = 3;
constexpr int kPrize = 500;
constexpr int kCoins = 40;
// A power of two, so adding frames up in floating point gives exact times and saved times can be
// compared for equality.
constexpr float kFrame = 1.0f / 64;

class CareerEnd : public ::testing::Test {
protected:
    // Level 3 of 120 s with a target of 300, two levels passed, 40 coins owned.
    void StartLevel(int limit = kLimit, int passed = kLevel - 1) {
        h.AddAudioPlayers();
        Prefs::SetInt(PrefKeys::kCareerLevelId, kLevel);
        Prefs::SetInt(PrefKeys::kCareerPrize, kPrize);
        Prefs::SetInt(PrefKeys::kUserLevelAdvance, passed);
        Prefs::SetInt(PrefKeys::kPlayerMoney, kCoins);
        h.LoadCareer(kGoal, limit, {1, 2}, false);
    }
    // Frames of 1/64 s until `seconds` have passed since the scene loaded.
    void StepTo(float seconds) {
        while (Time::SinceSceneLoad() < seconds) h.StepExact(1);
    }
    // The target is met in the frame that ends `seconds` after load.
    void MeetTargetAt(float seconds, int money = kGoal) {
        StepTo(seconds - kFrame);
        SetMoneyMade(Session().wallet, money);
        h.StepExact(1);
    }
    std::string Label(const std::string& name) { return h.Find(name)->GetComponent<Text>()->text; }
    Sprite StarPicture() { return h.Controller()->resultStarsUI->sprite; }
    Sprite StarIcon(int stars) { return h.Controller()->availableStarIcons.at(stars); }
    bool PanelShown() { return h.Controller()->gameoverPanelHolder->activeInHierarchy(); }

    GameScene h;
};

struct WinCase {
    float wonAt;  // seconds since load
    int stars;
};
// GoogleTest calls this to describe the parameter when a case fails; without it the struct would
// be printed as raw bytes.
void PrintTo(const WinCase& c, std::ostream* os) { *os << "won at " << c.wonAt << " s: " << c.stars << " stars"; }

// The parameter is added to the existing fixture, so the win cases share its helpers with the
// plain tests.
class CareerWin : public CareerEnd, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CareerWin, StarsFollowTheTimeLeftAndTheWinningTimeIsKept) {
    const WinCase c = GetParam();
    StartLevel();
    MeetTargetAt(c.wonAt);
    ASSERT_TRUE(Session().gameIsFinished);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Label("EndPanelLabel"), "Success!");
    // With a limit of 120 s, winning at 45 or 60 s leaves 75 or 60 s for three stars, winning at
    // 75 or 90 s leaves 45 or 30 s for two, and winning at 110 s leaves 10 s for one.
    EXPECT_EQ(StarPicture(), StarIcon(c.stars));
    EXPECT_EQ(Prefs::GetFloat(PrefKeys::LevelKey(kLevel)), c.wonAt) << "the time since load, the delay included";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), kCoins + kPrize);
    EXPECT_EQ(CountOfLine("Wow, You beat the level! :)"), 1);
    EXPECT_TRUE(h.Played(7));
}

// The cast to int keeps test names valid: 45 gives WonAt45, while a float turned to text would
// bring in a decimal point.
INSTANTIATE_TEST_SUITE_P(TimeLeft, CareerWin,
                         ::testing::Values(WinCase{45, 3}, WinCase{60, 3}, WinCase{75, 2}, WinCase{90, 2},
                                           WinCase{110, 1}),
                         [](const auto& info) { return "WonAt" + std::to_string(int(info.param.wonAt)); });

// Stars are checked elsewhere by comparing pictures, which proves nothing if two counts share one.
// The set drops duplicates, so four entries mean four different pictures.
TEST_F(CareerEnd, TheFourStarPicturesDiffer) {
    StartLevel();
    std::set<std::string> pictures;
    for (int stars = 0; stars <= 3; ++stars) pictures.insert(StarIcon(stars).texture);
    EXPECT_EQ(pictures.size(), 4u);
}

TEST_F(CareerEnd, TheEndPanelShowsTheMoneyAndTheWholeSecondsUsed) {
    StartLevel();
    // 118.7 s lies between frames, so the win falls on frame 7597, at 118.703125 s. The label cuts
    // that to 118, while the saved time keeps the fraction.
    MeetTargetAt(118.7f, kGoal + 25);
    EXPECT_EQ(Label("MissionTargetLabel"), "325 of 300");
    EXPECT_EQ(Label("MissionTimeLabel"), "118 of 120");
    EXPECT_EQ(Prefs::GetFloat(PrefKeys::LevelKey(kLevel)), Time::SinceSceneLoad()) << "kept untruncated";
    EXPECT_GT(Prefs::GetFloat(PrefKeys::LevelKey(kLevel)), 118.7f);
}

struct ProgressCase {
    int passed;
    int passedAfter;
};
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.passed << " levels passed before level 3"; }

class CareerProgressAfterWin : public CareerEnd, public ::testing::WithParamInterface<ProgressCase> {};

// Progress goes up when the level won is the one right after those passed: 2 becomes 3. Replaying
// level 3 with 3 or 5 passed leaves the count as it is, but still pays the prize, 40 + 500 = 540.
TEST_P(CareerProgressAfterWin, OnlyTheNextLevelAdvancesTheProgress) {
    const ProgressCase c = GetParam();
    StartLevel(kLimit, c.passed);
    MeetTargetAt(30);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kUserLevelAdvance), c.passedAfter);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), kCoins + kPrize) << "every win pays";
}

INSTANTIATE_TEST_SUITE_P(Passed, CareerProgressAfterWin,
                         ::testing::Values(ProgressCase{2, 3}, ProgressCase{3, 3}, ProgressCase{5, 5}),
                         [](const auto& info) { return "Passed" + std::to_string(info.param.passed); });

TEST_F(CareerEnd, RunningOutOfTimeFailsAndLeavesCoinsAndProgressAlone) {
    StartLevel(20);
    StepTo(20 - kFrame);
    SetMoneyMade(Session().wallet, kGoal - 1);
    h.StepExact(1);
    ASSERT_TRUE(Session().gameIsFinished) << "the game ends in the frame its time runs out";
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Label("EndPanelLabel"), "Out of Time!");
    EXPECT_EQ(Label("MissionTargetLabel"), "299 of 300");
    EXPECT_EQ(Label("MissionTimeLabel"), "20 of 20");
    EXPECT_EQ(Label("TimeText"), "00 : 00");
    EXPECT_EQ(StarPicture(), StarIcon(0));
    EXPECT_EQ(CountOfLine("Time is up! You have failed :("), 1);
    EXPECT_EQ(h.EffectsPlayed().back(), 6);

    StepTo(22 - kFrame);
    EXPECT_FALSE(h.Played(8)) << "the second sound comes two seconds later";
    h.StepExact(1);
    EXPECT_EQ(h.EffectsPlayed().back(), 8);
    EXPECT_EQ(h.TimesPlayed(6), 1);

    SetMoneyMade(Session().wallet, 900);  // a late payment changes no label and wins nothing
    h.StepExact(64);
    EXPECT_EQ(Label("MoneyText"), "$299");
    EXPECT_EQ(Label("EndPanelLabel"), "Out of Time!");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), kCoins);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kUserLevelAdvance), kLevel - 1);
    EXPECT_FALSE(Prefs::HasKey(PrefKeys::LevelKey(kLevel)));
    EXPECT_EQ(h.TimesPlayed(7), 0);
}

TEST_F(CareerEnd, RetryOnTheEndPanelPlaysTheLevelAgain) {
    StartLevel(20);
    StepTo(20);
    ASSERT_TRUE(PanelShown());
    h.Click("Button-Restart");
    // The click takes effect over a frame, so the new game's state is read after it.
    h.Frames(1);
    EXPECT_FALSE(Session().gameIsFinished);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Session().requiredBalance, kGoal);
    EXPECT_EQ(Label("TimeText"), "") << "a fresh countdown";
}

TEST_F(CareerEnd, ATargetMetAsTheTimeRunsOutIsAOneStarWin) {
    StartLevel(20);
    MeetTargetAt(20);
    // Target and time-out fall in the same frame, and the win takes precedence: the prize is paid,
    // and neither the failure line nor its sound appears.
    ASSERT_EQ(Session().gameTime, 0) << "the win comes in the frame the clock reaches zero";
    ASSERT_TRUE(Session().gameIsFinished);
    EXPECT_EQ(Label("EndPanelLabel"), "Success!");
    EXPECT_EQ(StarPicture(), StarIcon(1));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), kCoins + kPrize);
    // Kept just inside the limit, so the level map shows the same one star.
    const float kept = Prefs::GetFloat(PrefKeys::LevelKey(kLevel));
    // The saved time here is not the 20 s since load, as it is for earlier wins, but a little
    // less, so that some time is left when the stars are worked out from it again.
    EXPECT_LT(kept, 20);
    EXPECT_GT(kept, 19.99f);
    EXPECT_EQ(MissionButtonController::StarsFor(20 - kept), 1);
    EXPECT_EQ(CountOfLine("Time is up! You have failed :("), 0);
    EXPECT_FALSE(h.Played(6));
}

}  // namespace

// The map shows the stars of the best win of a level. Level 3, of 140 s on
// the map, won with 65 s left (three stars), then again with 58.75 s left (two
// on that game's panel): the faster time stays and the map still shows three.
// A faster win than the best still replaces it.
TEST_F(CareerEnd, ASlowerWinKeepsTheBestTimeForTheMap) {
    constexpr int kMapLimit = 140;
    struct Win {
        float wonAt;
        int starsOnThePanel;
        float kept;
    };
    auto play = [&](const Win& w) {
        StartLevel(kMapLimit);
        MeetTargetAt(w.wonAt);
        ASSERT_TRUE(Session().gameIsFinished) << "won at " << w.wonAt;
        EXPECT_EQ(StarPicture(), StarIcon(w.starsOnThePanel)) << "won at " << w.wonAt;
        EXPECT_EQ(Prefs::GetFloat(PrefKeys::LevelKey(kLevel)), w.kept) << "won at " << w.wonAt;
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), kCoins + kPrize) << "every win pays";
    };
    play({75, 3, 75});
    play({81.25f, 2, 75});

    menu_screens::StartApplication(h);
    menu_screens::ClickAndWait(h, "Button-LoadCareerMode");
    h.Frames(1);
    ASSERT_EQ(menu_screens::ActiveScene(), "LevelSelection");
    auto* button = h.Find("MissionButton-3")->GetComponent<MissionButtonController>();
    ASSERT_EQ(button->missionTime, kMapLimit);
    EXPECT_EQ(button->missionStarsUI->sprite.texture, button->availableMissionStars.at(3).texture);

    play({70, 3, 70});
}

TEST_F(CareerEnd, MenuOnTheEndPanelLeavesForTheMenu) {
    StartLevel(20);
    StepTo(20);
    ASSERT_TRUE(PanelShown());
    h.Click("Button-LoadMenuFromGameScene");
    h.Frames(1);
    EXPECT_EQ(menu_screens::ActiveScene(), "Menu");
}

TEST_F(CareerEnd, APrizeOnTopOfAHugeSavedBalanceStopsAtTheLargestCount) {
    StartLevel();
    // The balance is one coin too high for the prize to fit: adding 500 would pass the largest int
    // by 1, so the sum must stop there and not wrap to a negative. It is set after the level has
    // started, as the win adds to the balance saved at that moment.
    Prefs::SetInt(PrefKeys::kPlayerMoney, std::numeric_limits<int>::max() - kPrize + 1);
    MeetTargetAt(45);
    ASSERT_TRUE(Session().gameIsFinished);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), std::numeric_limits<int>::max());
}
