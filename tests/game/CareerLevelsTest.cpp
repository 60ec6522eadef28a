// Every level of the career map played through to its end by a quick player:
// the level is chosen on the map as a player chooses it, the cook serves the
// customers with the dishes the level allows, and the game ends in a win.
#include <gtest/gtest.h>

#include <cstdio>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "menus/MissionButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/LogLines.h"
#include "tests/support/MenuScreens.h"
#include "tests/support/QuickCook.h"

namespace {
using namespace menu_screens;

constexpr int kLevels = 12;

class CareerLevel : public testing::TestWithParam<int> {};

TEST_P(CareerLevel, IsWonByAQuickCookWithItsOwnDishes) {
    const int level = GetParam();
    const std::string button = "MissionButton-" + std::to_string(level);
    GameScene h;
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, level - 1);
    StartApplication(h);
    ClickAndWait(h, "Button-LoadCareerMode");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "LevelSelection");
    ASSERT_TRUE(Interactable(button));
    const auto* mission = h.Find(button)->GetComponent<MissionButtonController>();
    const int limit = mission->missionTime, target = mission->missionTarget, prize = mission->missionReward;

    const int coins = Prefs::GetInt(PrefKeys::kPlayerMoney);
    h.Click(button);
    h.Seconds(0.6f);
    ASSERT_EQ(ActiveScene(), "Game");

    QuickCook cook(h);
    ASSERT_TRUE(cook.ServeUntilTheEnd(static_cast<float>(limit) + 5)) << "the level never ended";
    EXPECT_EQ(TextOf("EndPanelLabel"), "Success!")
        << "made $" << Session().wallet.totalMoneyMade() << " of $" << target;
    EXPECT_TRUE(log_lines::HasLine("Wow, You beat the level! :)"));
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kUserLevelAdvance), level) << "the next level opens";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), coins + prize);
    // Seen in the test's output: how close the level runs.
    std::printf("level %d: $%d of $%d in %.1f of %d s, %zu orders paid\n", level, Session().wallet.totalMoneyMade(),
                target, Time::SinceSceneLoad(), limit, log_lines::LinesWith("Order is correct.").size());
}

INSTANTIATE_TEST_SUITE_P(Map, CareerLevel, testing::Range(1, kLevels + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
