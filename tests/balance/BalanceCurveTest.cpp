// The shape of the career's difficulty curve in a few games of the balance bot
// (scripts/balance measures the whole curve): the first mission is won by a
// slow player serving one plate at a time, the last is lost at a plain pace
// and three-starred by a fast player working plates in parallel, a player who
// only taps (tap to place) wins the first mission too, and nothing is won by
// doing nothing or by serving drinks only. The bot plays each level
// from the career map through the pointer; only outcomes are checked.
#include <gtest/gtest.h>

#include "balance/BalanceGame.h"

namespace {
using Style = BalancePace::Style;

struct CurvePoint {
    const char* name;
    const char* what;
    int level;
    uint32_t seed;
    BalancePace pace;
    bool wins;
    int stars;  // checked when the game is won
};

BalancePace Pace(float drag, bool parallel, Style style = Style::Cook) {
    BalancePace p;
    p.dragSeconds = drag;
    p.parallel = parallel;
    p.style = style;
    return p;
}

// Every move two taps, with tap to place on: no drag is ever held.
BalancePace Taps(BalancePace p) {
    p.taps = true;
    return p;
}

class BalanceCurve : public testing::TestWithParam<CurvePoint> {};

TEST_P(BalanceCurve, HoldsItsShape) {
    const CurvePoint& c = GetParam();
    const LevelResult r = PlayLevel(c.level, c.seed, c.pace);
    EXPECT_EQ(r.won, c.wins) << c.what << ": mission " << c.level << " at " << c.pace.Describe() << ", seed " << c.seed
                             << ", made $" << r.money << " of $" << r.goal;
    if (c.wins && r.won)
        EXPECT_EQ(r.stars, c.stars) << c.what << ": goal met at " << r.timeToGoal << " s of " << r.limit;
}

const CurvePoint kCurve[] = {
    {"SlowFirstMission", "a slow player wins the first mission", 1, 2, Pace(1.6f, false), true, 2},
    {"PlainLastMission", "a plain pace loses the last mission", 12, 2, Pace(1.2f, false), false, 0},
    {"FastLastMission", "a fast player three-stars the last mission", 12, 2, Pace(0.8f, true), true, 3},
    {"DrinksOnly", "drinks alone never win", 2, 1, Pace(0.6f, true, Style::DrinksOnly), false, 0},
    {"Idle", "doing nothing never wins", 1, 1, Pace(1.2f, false, Style::Idle), false, 0},
    {"FirstMissionWithTaps", "a player who only taps (tap to place) wins the first mission", 1, 2,
     Taps(Pace(1.6f, false)), true, 2},
};

INSTANTIATE_TEST_SUITE_P(Career, BalanceCurve, testing::ValuesIn(kCurve),
                         [](const testing::TestParamInfo<CurvePoint>& info) { return std::string(info.param.name); });

}  // namespace
