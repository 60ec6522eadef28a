// Every way out of a paused game gives the player the sound back and the game
// its time: the resume button, the back key, the menu button and restart.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BackKey.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using Kind = AudioCall::Kind;

// One way to leave the pause: the action that does it and the scene that must be active
// afterwards.
struct WayOut {
    const char* name;
    std::function<void(GameScene&)> leave;
    const char* sceneAfter;
};
}  // namespace

TEST(PausedWayOut, EveryWayOutOfThePauseGivesTheSoundAndTheClockBack) {
    const std::vector<WayOut> ways = {
        {"the resume button", [](GameScene& h) { h.Click("Button-Unpause"); }, "Game"},
        {"the back key",
         [](GameScene& h) {
             // The back key's handler is called directly, so a frame is run by hand to let its
             // effect reach the scene.
             GoBackOneStep();
             h.Frames(1);
         },
         "Game"},
        {"the menu button", [](GameScene& h) { menu_screens::ClickAndWait(h, "Button-LoadMenuFromGameScene", 0.1f); },
         "Menu"},
        {"restart", [](GameScene& h) { h.Click("Button-Restart"); }, "Game"},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.name);
        // A new scene for each row, so no way out can profit from the volume or clock that the one
        // before it restored.
        GameScene h;
        h.AddAudioPlayers();
        Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
        h.Load("Game");
        h.Seconds(1);
        h.Click("Button-Pause");
        ASSERT_EQ(AudioListener::Volume(), 0);
        ASSERT_EQ(Time::TimeScale(), 0);
        // Drops the call that muted the device, so any master volume found later was sent by the
        // way out itself.
        h.audio().calls.clear();

        way.leave(h);

        EXPECT_EQ(menu_screens::ActiveScene(), way.sceneAfter);
        EXPECT_EQ(AudioListener::Volume(), 1);
        // The listener's own value and the calls sent to the device are checked separately, since
        // a right value that never reached the device would leave the player in silence.
        const std::vector<AudioCall> volumes = h.audio().Of(Kind::SetMasterVolume);
        ASSERT_FALSE(volumes.empty()) << "the device was told";
        EXPECT_EQ(volumes.back().volume, 1);
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(Session().isPaused);
        // The menu row loads another scene and so restarts this clock; measuring a difference
        // works for every row.
        const float before = Time::SinceSceneLoad();
        h.Seconds(0.5f);
        EXPECT_NEAR(Time::SinceSceneLoad() - before, 0.5f, 1e-3f) << "game time runs";
    }
}
