// After giving something, each dispenser rests: an ingredient dispenser and
// the candy jar for a quarter of a second, a drink dispenser for a second. A
// press a frame before the rest is over takes nothing; one just after takes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"

namespace {
struct RestCase {
    const char* dispenser;
    int restFrames;  // the rest in frames of 1/60 s
};
void PrintTo(const RestCase& c, std::ostream* os) { *os << c.dispenser << " rests " << c.restFrames << " frames"; }

class DispenserRest : public ::testing::TestWithParam<RestCase> {};

// Presses the dispenser `framesAfter` frames after the last press (a press and
// its release take a frame each); true when it gave.
bool PressGives(GameScene& h, const Vector3& at, int framesAfter) {
    const int before = h.TimesPlayed(5);
    h.Frames(framesAfter - 2);
    h.Press(at);
    const bool gave = Session().hand.itemIsInHand();
    h.Release();
    EXPECT_EQ(h.TimesPlayed(5) - before, gave ? 1 : 0) << "the take sound with each take";
    return gave;
}
}  // namespace

TEST_P(DispenserRest, APressAFrameBeforeTheRestEndsTakesNothing) {
    const RestCase& c = GetParam();
    GameScene h;
    Prefs::SetInt(PrefKeys::kAvailableCandy, 5);
    h.StartFreePlay();
    const Vector3 at = h.PositionOf(c.dispenser);

    ASSERT_TRUE(PressGives(h, at, 2)) << "the first press takes";
    // The rest ends in the routines of frame restFrames after the take (or of
    // the next one, as frame times add up), after that frame's press was read.
    EXPECT_FALSE(PressGives(h, at, c.restFrames - 1)) << "a frame before the rest ends";
    EXPECT_TRUE(PressGives(h, at, 3)) << "two frames after it";
}

INSTANTIATE_TEST_SUITE_P(Dispensers, DispenserRest,
                         ::testing::Values(RestCase{"Ingredient-01", 15}, RestCase{"CandyController", 15},
                                           RestCase{"SideRequest-01", 60}),
                         [](const auto& info) {
                             std::string name = info.param.dispenser;
                             return name.substr(0, name.find('-') == std::string::npos ? name.size() : name.find('-'));
                         });
