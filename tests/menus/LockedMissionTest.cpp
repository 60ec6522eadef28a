// A locked mission on the career map as a player meets it: it shows a lock,
// and a tap on it says which win opens it and shakes the button (only says it
// for a player who asked for less motion), while nothing is chosen, written or
// started, and an open mission can still be chosen after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/PrefKeys.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/RectTransform.h"
#include "tests/support/GameScene.h"
#include "tests/support/MenuScreens.h"

namespace {
using namespace menu_screens;

// Taps locked missions on the career map and watches the message, the button's position, the
// store, the sounds and the active scene. One test body runs twice, with motion allowed and with
// reduced motion, and only the shake is expected to differ. State is noted before the first tap
// and compared after the shake and a further wait.
std::string Button(int level) { return "MissionButton-" + std::to_string(level); }

// A lock that is missing and one that is hidden both count as not shown. The button itself must
// exist.
bool LockShown(int level) {
    Transform* lock = GameObject::Find(Button(level))->transform().Find("Lock");
    return lock && lock->gameObject()->activeInHierarchy();
}

Vector2 PlaceOf(int level) { return GameObject::Find(Button(level))->GetComponent<RectTransform>()->anchoredPosition; }

struct MotionCase {
    bool reducedMotion;
    const char* name;
};

class LockedMission : public testing::TestWithParam<MotionCase> {};

// Both settings are stored after the application starts but before the map opens. Progress 3 makes
// mission 4 the last open one and 5 the first locked.
TEST_P(LockedMission, ATapOnLockedMissionFiveSaysWinMissionFourFirstAndStartsNothing) {
    GameScene h;
    StartApplication(h);
    Prefs::SetInt(PrefKeys::kUserLevelAdvance, 3);
    Prefs::SetInt(PrefKeys::kReducedMotionState, GetParam().reducedMotion ? 1 : 0);
    ClickAndWait(h, "Button-LoadCareerMode");
    h.Frames(1);
    ASSERT_EQ(ActiveScene(), "LevelSelection");
    // Makes sure the stored choice has reached the engine; otherwise the reduced case could be
    // measured with motion still on.
    ASSERT_EQ(EngineSettings::Current().reducedMotion, GetParam().reducedMotion);
    for (int level = 1; level <= 4; ++level) EXPECT_FALSE(LockShown(level)) << "mission " << level << " is open";
    for (int level = 5; level <= 12; ++level) EXPECT_TRUE(LockShown(level)) << "mission " << level << " is locked";
    EXPECT_EQ(TextOf("LockedMessage"), "");

    const auto storedBefore = h.prefs().All();
    const int clicksBefore = h.TimesPlayed(0);
    const Vector2 resting = PlaceOf(5);
    h.Click(Button(5));
    EXPECT_EQ(TextOf("LockedMessage"), "Win mission 4 first");
    float farthest = 0;
    // Reads the position before each step, so the first sample is the one right after the tap. The
    // shake may move the button sideways only.
    for (int frame = 0; frame < 40; ++frame) {
        farthest = std::max(farthest, std::fabs(PlaceOf(5).x - resting.x));
        EXPECT_EQ(PlaceOf(5).y, resting.y);
        h.Frames(1);
    }
    if (GetParam().reducedMotion) EXPECT_EQ(farthest, 0) << "the button moved for a player who asked for less motion";
    else EXPECT_GT(farthest, 5) << "the button did not shake";
    // Exact equality: the shake must be over within the 40 frames and end on the starting
    // position, with no drift left behind.
    EXPECT_EQ(PlaceOf(5).x, resting.x) << "the shake leaves the button off its place";

    // Longer than the half second a chosen mission takes to open the game, so a wrongly started
    // one would show by now.
    h.Seconds(1);
    EXPECT_EQ(ActiveScene(), "LevelSelection") << "a locked mission started a game";
    EXPECT_EQ(h.prefs().All(), storedBefore) << "a locked mission wrote to the store";
    EXPECT_EQ(h.TimesPlayed(0), clicksBefore) << "a locked mission sounded as if chosen";

    // A second locked mission shows that the message follows the button tapped, naming the mission
    // just before it.
    h.Click(Button(12));
    EXPECT_EQ(TextOf("LockedMessage"), "Win mission 11 first");

    // Waits 0.6 s to get past the half-second delay. The level id stored is then 4, not one of the
    // locked missions tapped earlier.
    ClickAndWait(h, Button(4), 0.6f);
    ASSERT_EQ(ActiveScene(), "Game") << "an open mission could not be chosen after the locked tap";
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kCareerLevelId), 4);
}

INSTANTIATE_TEST_SUITE_P(Motion, LockedMission,
                         testing::Values(MotionCase{false, "Shakes"}, MotionCase{true, "ReducedMotion"}),
                         [](const testing::TestParamInfo<MotionCase>& info) { return info.param.name; });

}  // namespace
