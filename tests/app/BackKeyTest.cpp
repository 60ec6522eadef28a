// The back key on every screen: it means something everywhere but on the main
// menu, and CanGoBackOneStep says so exactly where GoBackOneStep acts (the page
// keeps a history entry for a phone's Back gesture only then).
#include "app/BackKey.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/GameState.h"
#include "platform/core/Log.h"
#include "platform/scene_io/SceneManager.h"
#include "tests/support/GameScene.h"

namespace {
struct BackCase {
    const char* name;
    std::function<void(GameScene&)> reach;
    bool meansSomething;
    // What one press leads to: the scene then and whether the game is paused.
    const char* sceneAfter;
    bool pausedAfter;
};

void PausedGame(GameScene& h) {
    h.StartFreePlay();
    h.Click("Button-Pause");
}

const BackCase kCases[] = {
    {"MainMenu", [](GameScene& h) { h.Load("Menu"); }, false, "Menu", false},
    {"CareerMap", [](GameScene& h) { h.Load("LevelSelection"); }, true, "Menu", false},
    {"Shop", [](GameScene& h) { h.Load("Shop"); }, true, "Menu", false},
    {"CoinPacks", [](GameScene& h) { h.Load("BuyCoinPack"); }, true, "Menu", false},
    {"RunningGame", [](GameScene& h) { h.StartFreePlay(); }, true, "Game", true},
    {"PausedGame", PausedGame, true, "Game", false},
};

class BackKeyTest : public ::testing::TestWithParam<BackCase> {};

TEST_P(BackKeyTest, TheBackKeyMeansSomethingEverywhereButOnTheMainMenu) {
    const BackCase& c = GetParam();
    GameScene h;
    c.reach(h);
    h.Frames(2);
    EXPECT_EQ(CanGoBackOneStep(), c.meansSomething);
    const size_t linesBefore = Log::Written();
    GoBackOneStep();
    h.Seconds(0.5f);
    EXPECT_EQ(SceneManager::ActiveSceneName(), c.sceneAfter);
    if (std::string(c.sceneAfter) == "Game") { EXPECT_EQ(Session().isPaused, c.pausedAfter); }
    if (!c.meansSomething) { EXPECT_EQ(Log::Written(), linesBefore) << "the main menu did something"; }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return info.param.name; });
}  // namespace
