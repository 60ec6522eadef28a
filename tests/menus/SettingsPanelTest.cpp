// The settings panel: opened by "Button-Settings" from the main menu and from
// the pause panel, closed by its own button or the back key, holding the six
// switches; what the player sets there is kept in the desktop's store file and
// is in force again on the next launch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BackKey.h"
#include "common/GameState.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefStoreOpener.h"
#include "platform/prefs/Prefs.h"
#include "presentation/ComfortSettings.h"
#include "tests/platform/prefs/TempDir.h"
#include "tests/support/MenuScreens.h"

namespace {
using menu_screens::ClickAndWait;
using menu_screens::StartApplication;
using menu_screens::TextOf;

// The object names of the switches, which also serve to read each switch's "On" or "Off" label.
const std::vector<std::string> kSwitches = {"Switch-Sound",         "Switch-Music",      "Switch-LargerText",
                                            "Switch-ReducedMotion", "Switch-TapToPlace", "Switch-Vibration"};

// A closed panel is one that the lookup by name does not find, so this needs no pointer to the
// panel.
bool PanelShown() { return GameObject::Find("SettingsPanel") != nullptr; }

// Checks all the names without stopping at the first failure, and each failure says which switch
// is missing.
void ExpectEverySwitchShown() {
    for (const std::string& name : kSwitches) EXPECT_NE(GameObject::Find(name), nullptr) << name;
}

TEST(SettingsPanelTest, OpensFromTheMenuWithEverySwitchAndClosesWithItsButtonOrTheBackKey) {
    GameScene h;
    StartApplication(h);
    EXPECT_FALSE(PanelShown());
    // Starting up may already have played clicks, so only the difference from this count is
    // judged.
    const int clicks = h.TimesPlayed(0);
    h.Click("Button-Settings");
    ASSERT_TRUE(PanelShown());
    ExpectEverySwitchShown();
    h.Click("Button-CloseSettings");
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(h.TimesPlayed(0) - clicks, 2) << "both buttons click";
    h.Click("Button-Settings");
    // Called directly and followed by one frame, so the closing has taken effect before the panel
    // is looked up.
    GoBackOneStep();
    h.Frames(1);
    EXPECT_FALSE(PanelShown()) << "the back key closes the panel first";
    EXPECT_EQ(menu_screens::ActiveScene(), "Menu");
}

TEST(SettingsPanelTest, OpensOverThePausePanelAndTheGameStaysPaused) {
    GameScene h;
    StartApplication(h);
    ClickAndWait(h, "Button-LoadFreePlay");
    h.Click("Button-Pause");
    h.Click("Button-Settings");
    ASSERT_TRUE(PanelShown());
    ExpectEverySwitchShown();
    h.Seconds(1);
    EXPECT_TRUE(Session().isPaused);
    // One step back closes only the settings. The pause must survive it, so the resume button has
    // to be there again.
    GoBackOneStep();
    h.Frames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Session().isPaused) << "closing the settings goes back to the pause panel";
    EXPECT_NE(GameObject::Find("Button-Unpause"), nullptr);
}

TEST(SettingsPanelTest, LargerTextGrowsEveryLabelOfThePanelAtOnce) {
    GameScene h;
    StartApplication(h);
    h.Click("Button-Settings");
    EXPECT_EQ(TextOf("Switch-LargerText"), "Off");
    // No time is run between this click and the checks, so the label and the text scale must both
    // change with the click itself.
    h.Click("Switch-LargerText");
    EXPECT_EQ(TextOf("Switch-LargerText"), "On");
    EXPECT_FLOAT_EQ(EngineSettings::Current().textScale, ComfortSettings::kLargerTextScale);
    // The second click turns the switch off again, and the scale must return to exactly 1.
    h.Click("Switch-LargerText");
    EXPECT_FLOAT_EQ(EngineSettings::Current().textScale, 1);
}

// Every new switch turned on in one launch is on in the next, read from the same file.
TEST(SettingsPanelTest, EverySettingIsKeptInTheStoreFileForTheNextLaunch) {
    TempDir dir;
    const std::string file = dir.File("prefs.sqlite");
    // Sound and music are left out, since this test covers the switches that start as "Off" and
    // are turned on.
    const std::vector<std::string> turnedOn = {"Switch-LargerText", "Switch-ReducedMotion", "Switch-TapToPlace",
                                               "Switch-Vibration"};
    // Launch 0 clicks the switches and launch 1 only looks at them, so an "On" in the second round
    // can come from nowhere but the file.
    for (int launch = 0; launch < 2; ++launch) {
        std::vector<std::string> messages;
        // Opened anew on the same file for each launch, and declared outside the inner block so
        // that it outlives the scene that uses it.
        std::unique_ptr<PrefStore> store = OpenPrefStore(file, messages);
        {
            GameScene h;
            // Must come before StartApplication, which would otherwise read its settings from
            // another store than the file.
            Prefs::Use(store.get());
            StartApplication(h);
            h.Click("Button-Settings");
            for (const std::string& name : turnedOn) {
                // A click in launch 1 would turn the kept setting off again.
                if (launch == 0) h.Click(name);
                EXPECT_EQ(TextOf(name), "On") << name << " in launch " << launch + 1;
            }
            // A label alone could be right while the setting has no effect, so the values in force
            // are checked as well.
            if (launch == 1) {
                EXPECT_FLOAT_EQ(EngineSettings::Current().textScale, ComfortSettings::kLargerTextScale);
                EXPECT_TRUE(EngineSettings::Current().reducedMotion);
                EXPECT_TRUE(RunState().globalVibrationState);
            }
            // Prefs was given a plain pointer, so it has to let go of the store before the
            // unique_ptr destroys it at the end of the round.
            Prefs::Use(nullptr);
        }
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty vector.
        EXPECT_TRUE(messages.empty()) << messages.front();
    }
}

}  // namespace
