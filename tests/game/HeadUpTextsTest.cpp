// The head-up bar on the real "Game" scene: the TIME box counts a career level
// down and a free-play game up, and stays blank in the start delay and all
// through the tutorial; MONEY shows the money made, GOAL the target. Frames of
// 1/64 s make every time since load an exact figure.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Text.h"
#include "tests/support/GameScene.h"
#include "tests/support/MoneyMade.h"

namespace {
constexpr float kFrame = 1.0f / 64;

enum class Mode { Career120, FreePlay, Tutorial };

struct ClockCase {
    const char* what;
    Mode mode;
    float at;  // seconds since load
    const char* text;
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.what << " at " << c.at << " s"; }

std::string Label(GameScene& h, const std::string& name) { return h.Find(name)->GetComponent<Text>()->text; }

class ClockText : public ::testing::TestWithParam<ClockCase> {
protected:
    GameScene h;
};

TEST_P(ClockText, ShowsTheTimeLeftOrPlayed) {
    const ClockCase c = GetParam();
    switch (c.mode) {
        case Mode::Career120: h.LoadCareer(300, 120, {1}, false); break;
        case Mode::FreePlay:
            Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
            h.Load("Game");
            break;
        case Mode::Tutorial:
            Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
            Prefs::SetInt(PrefKeys::kIsTutorial, 1);
            h.Load("Game");
            break;
    }
    while (Time::SinceSceneLoad() < c.at) h.StepExact(1);
    EXPECT_EQ(h.Controller()->timeText->text, c.text);
}

// The start delay ends in the frame that reaches 4.5 s; the clock starts in the next.
INSTANTIATE_TEST_SUITE_P(Modes, ClockText,
                         ::testing::Values(ClockCase{"CareerInTheDelay", Mode::Career120, 1, ""},
                                           ClockCase{"CareerAsTheDelayEnds", Mode::Career120, 4.5f, ""},
                                           ClockCase{"CareerFirstTick", Mode::Career120, 4.5f + kFrame, "01 : 56"},
                                           ClockCase{"CareerMinuteLeft", Mode::Career120, 60.5f, "01 : 00"},
                                           ClockCase{"CareerUnderAMinute", Mode::Career120, 61, "00 : 59"},
                                           ClockCase{"FreePlayInTheDelay", Mode::FreePlay, 3, ""},
                                           ClockCase{"FreePlayFirstTick", Mode::FreePlay, 4.5f + kFrame, "00 : 05"},
                                           ClockCase{"FreePlayOnTheSecond", Mode::FreePlay, 65, "01 : 05"},
                                           ClockCase{"FreePlayJustAfter", Mode::FreePlay, 65 + kFrame, "01 : 06"},
                                           ClockCase{"Tutorial", Mode::Tutorial, 20, ""}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(HeadUpTexts, GoalShowsTheTarget) {
    GameScene h;
    h.LoadCareer(750, 150, {1}, false);
    h.Frames(1);
    EXPECT_EQ(Label(h, "MissionText"), "$750");
    EXPECT_EQ(Label(h, "MoneyText"), "$0");
}

// The plate's contents are thrown away; the money falls by the trash loss and the
// label follows in the next frame.
TEST(HeadUpTexts, MoneyFollowsATrashPenaltyInTheNextFrame) {
    GameScene h;
    h.StartFreePlay();
    SetMoneyMade(Session().wallet, 100);
    h.Frames(1);
    ASSERT_EQ(Label(h, "MoneyText"), "$100");

    h.PutOnPlate(5, "serverPlate-1");
    h.Press(h.PositionOf("serverPlate-1"));
    h.MoveTo(h.PositionOf("TrashBin"), 12);
    h.Release();
    ASSERT_EQ(Session().wallet.totalMoneyMade(), 85) << "the plate did not reach the bin";
    h.Frames(1);
    EXPECT_EQ(Label(h, "MoneyText"), "$85");
}

}  // namespace
