// The end panel of a career game as a player meets it: a win shows the prize
// the map promised and how stars are earned, and its Next button opens the
// map's next mission as that mission's own button would; after the last
// mission, after a time-out and after the tutorial there is no way on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "game/MainGameController.h"
#include "menus/MissionButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"
#include "tests/support/MoneyMade.h"

namespace {
using namespace menu_screens;

const char* const kStarRule = "3 stars with 60 s left, 2 with 30 s";

// What a level button of the map holds, read on the map itself.
struct Level {
    int id = 0, target = 0, time = 0, reward = 0;
    std::vector<int> dishes;
    bool candy = false;
};

Level ReadLevel(int id) {
    const auto* b = GameObject::Find("MissionButton-" + std::to_string(id))->GetComponent<MissionButtonController>();
    return {b->missionID,  b->missionTarget, b->missionTime, b->missionReward, b->availableProductsInMission,
            b->canUseCandy};
}

class NextMission : public testing::Test {
protected:
    // From the menu to the map with `passed` missions passed; the map's level
    // `id` and the one after it (when there is one) are noted.
    void OpenMap(int passed, int id) {
        StartApplication(h);
        Prefs::SetInt(PrefKeys::kUserLevelAdvance, passed);
        ClickAndWait(h, "Button-LoadCareerMode");
        h.Frames(1);
        ASSERT_EQ(ActiveScene(), "LevelSelection");
        EXPECT_EQ(TextOf("StarRule"), kStarRule);
        played = ReadLevel(id);
        if (GameObject::Find("MissionButton-" + std::to_string(id + 1))) next = ReadLevel(id + 1);
    }
    // Taps mission `id` on the map and plays until its countdown is over.
    void PlayMission(int id) {
        ClickAndWait(h, "MissionButton-" + std::to_string(id), 0.6f);
        ASSERT_EQ(ActiveScene(), "Game");
        h.Seconds(5);
        ASSERT_FALSE(Session().gameIsFinished);
    }
    // The money made reaches the target, as a last payment would.
    void Win() {
        SetMoneyMade(Session().wallet, Session().requiredBalance);
        h.Frames(2);
        ASSERT_TRUE(Session().gameIsFinished);
        ASSERT_EQ(TextOf("EndPanelLabel"), "Success!");
    }
    static bool Shown(const std::string& name) {
        GameObject* o = GameObject::Find(name);
        return o && o->activeInHierarchy();
    }

    GameScene h;
    Level played, next;
};

class NextOf : public NextMission, public testing::WithParamInterface<int> {};

TEST_P(NextOf, AWinShowsThePrizeAndTheStarRuleAndNextOpensTheMissionAfterIt) {
    const int id = GetParam();
    OpenMap(id - 1, id);
    PlayMission(id);
    Win();
    EXPECT_EQ(TextOf("PrizeLabel"), "+" + std::to_string(played.reward) + " coins");
    EXPECT_EQ(TextOf("StarRuleLabel"), kStarRule);
    ASSERT_TRUE(Shown("Button-NextMission"));
    EXPECT_EQ(TextOf("Button-NextMission"), "Next mission");
    EXPECT_EQ(GameObject::Find("MissionButton-" + std::to_string(id + 1)), nullptr)
        << "the map's buttons the game read are found in the game";

    const int clicks = h.TimesPlayed(0);
    h.Click("Button-NextMission");
    h.Click("Button-NextMission");
    EXPECT_EQ(h.TimesPlayed(0), clicks + 1) << "one click sound, for the one mission opened";
    EXPECT_EQ(Prefs::GetString(PrefKeys::kGameMode), "CAREER");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerLevelId), id + 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerPrize), next.reward);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerGoalBallance), next.target);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerAvailableTime), next.time);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCanUseCandy), next.candy ? 1 : 0);
    ASSERT_EQ(Prefs::GetInt(PrefKeys::kAvailableProducts), static_cast<int>(next.dishes.size()));
    for (size_t slot = 0; slot < next.dishes.size(); ++slot)
        EXPECT_EQ(Prefs::GetInt(PrefKeys::CareerProductKey(static_cast<int>(slot))), next.dishes[slot]);

    h.Seconds(0.4f);
    EXPECT_TRUE(Session().gameIsFinished) << "the game opened before the click was heard";
    h.Seconds(0.2f);
    ASSERT_EQ(ActiveScene(), "Game");
    EXPECT_FALSE(Session().gameIsFinished) << "a new game";
    EXPECT_EQ(Session().requiredBalance, next.target);
    EXPECT_EQ(GameScene::Controller()->availableTime, next.time);
}

INSTANTIATE_TEST_SUITE_P(Missions, NextOf, testing::Values(1, 4, 11), [](const testing::TestParamInfo<int>& info) {
    return "Mission" + std::to_string(info.param);
});

TEST_F(NextMission, AfterTheLastMissionThereIsNoNextButton) {
    OpenMap(11, 12);
    ASSERT_EQ(GameObject::Find("MissionButton-13"), nullptr) << "the career has more than twelve missions";
    PlayMission(12);
    Win();
    EXPECT_EQ(TextOf("PrizeLabel"), "+" + std::to_string(played.reward) + " coins");
    EXPECT_FALSE(Shown("Button-NextMission"));
}

TEST_F(NextMission, ATimeOutShowsTheStarRuleButNoPrizeAndNoWayOn) {
    OpenMap(2, 3);
    PlayMission(3);
    h.Seconds(static_cast<float>(played.time));
    ASSERT_EQ(TextOf("EndPanelLabel"), "Out of Time!");
    EXPECT_EQ(TextOf("StarRuleLabel"), kStarRule);
    EXPECT_FALSE(Shown("PrizeLabel"));
    EXPECT_FALSE(Shown("Button-NextMission"));
}

TEST_F(NextMission, TheTutorialsEndPanelHasNoPrizeNoStarRuleAndNoWayOn) {
    h.StartTutorial();
    Session().tutorial.Finish();
    h.Frames(2);
    ASSERT_EQ(TextOf("EndPanelLabel"), "Congratulations!");
    EXPECT_FALSE(Shown("PrizeLabel"));
    EXPECT_FALSE(Shown("StarRuleLabel"));
    EXPECT_FALSE(Shown("Button-NextMission"));
}

}  // namespace
