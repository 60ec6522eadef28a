// The application's start: "Init" makes the sound players and hands over to the
// main menu, and any scene opened directly goes through "Init" first.
#include <gtest/gtest.h>

#include "common/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "presentation/SfxPlayer.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

// Music players and effect players in the whole world, active or not.
int CountOf(bool music) {
    int n = 0;
    for (GameObject* o : World::Current().AllObjects()) {
        // Destroyed objects can still be listed, and templates are not players in the scene;
        // either would inflate the count.
        if (o->IsDestroyed() || o->IsTemplate()) continue;
        // A music player is known by its tag, an effect player by its component.
        if (music ? o->CompareTag(Tags::kMusicPlayer) : o->GetComponent<SfxPlayer>() != nullptr) ++n;
    }
    return n;
}

TEST(StartUpTest, AFreshStoreGoesFromInitToTheMenuAfterATenthOfASecond) {
    GameScene h;
    h.LoadAlone("Init");
    // The two waits bracket the tenth of a second: Init is still active after 0.08 and gone after
    // 0.13.
    h.Seconds(0.08f);
    EXPECT_EQ(ActiveScene(), "Init");
    h.Seconds(0.05f);
    ASSERT_EQ(ActiveScene(), "Menu");

    EXPECT_EQ(TextOf("PlayerCoinsText"), "0");
    h.Click("Button-Settings");
    EXPECT_EQ(TextOf("Switch-Sound"), "On");
    EXPECT_EQ(TextOf("Switch-Music"), "On");
    h.Click("Button-CloseSettings");
    ClickAndWait(h, "Button-LoadCareerMode");
    ASSERT_EQ(ActiveScene(), "LevelSelection");
    h.Frames(1);
    EXPECT_TRUE(Interactable("MissionButton-1"));
    // With nothing saved, only the first mission is open.
    for (int level = 2; level <= 12; ++level)
        EXPECT_FALSE(Interactable("MissionButton-" + std::to_string(level))) << "level " << level;
}

// The parameter is the scene opened directly, without Init before it.
class DirectStart : public ::testing::TestWithParam<const char*> {};

TEST_P(DirectStart, LoadsInitFirstAndMakesThePlayersOnce) {
    GameScene h;
    h.LoadAlone(GetParam());
    h.Frames(1);
    EXPECT_EQ(ActiveScene(), "Init") << "no sound players yet";
    h.Seconds(0.2f);
    // Whichever scene was asked for, the start ends in the menu; the requested scene is not
    // reopened.
    EXPECT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(CountOf(true), 1);
    EXPECT_EQ(CountOf(false), 1);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DirectStart,
                         ::testing::Values("Menu", "LevelSelection", "Shop", "BuyCoinPack", "Game"));

TEST(StartUpTest, ThePlayersExistOnceAfterEveryKindOfSceneChange) {
    GameScene h;
    StartApplication(h);
    // The order matters: each button must exist in the scene the previous one led to, hence the
    // returns to the menu. The last step leaves the game open for the restart below.
    const char* route[] = {"Button-LoadShop",       "Button-LoadMenu", "Button-LoadCoinPack", "Button-LoadMenu",
                           "Button-LoadCareerMode", "Button-LoadMenu", "Button-LoadFreePlay"};
    for (const char* button : route) {
        ClickAndWait(h, button);
        EXPECT_EQ(CountOf(true), 1) << "after " << button;
        EXPECT_EQ(CountOf(false), 1) << "after " << button;
    }
    ASSERT_EQ(ActiveScene(), "Game");
    h.Click("Button-Pause");
    ClickAndWait(h, "Button-Restart");
    // The restart loads the scene anew, so the game is paused again before leaving for the menu.
    h.Click("Button-Pause");
    ClickAndWait(h, "Button-LoadMenuFromGameScene");
    EXPECT_EQ(ActiveScene(), "Menu");
    // Unlike in DirectStart, the players already exist here, so no detour through Init may happen
    // and no second pair may appear.
    h.LoadAlone("Shop");
    h.Frames(2);
    EXPECT_EQ(ActiveScene(), "Shop") << "with the players there, a scene opens as it is";
    EXPECT_EQ(CountOf(true), 1);
    EXPECT_EQ(CountOf(false), 1);
}

}  // namespace
