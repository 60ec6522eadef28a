// How near a raw ingredient must be let go of the grill to be put on it:
// closer than 1.1, never at 1.1 itself; the grill is greyed over the same
// reach while the ingredient is carried. The ingredient is taken from its
// dispenser by the pointer and held still while the grill is placed at the
// distance of each case.
#include <gtest/gtest.h>
#include <ostream>

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "tests/support/ExactDistance.h"
#include "tests/support/GameScene.h"

namespace {
constexpr float kGrillReach = 1.1f;
constexpr int kRawIngredient = 2;
// An open spot of the dining room, away from the seats and the counter.
const Vector3 kHeldAt{0, 0.6f, 0};

struct GrillCase {
    const char* what;
    float distance;
    bool putOnGrill;
};
void PrintTo(const GrillCase& c, std::ostream* os) { *os << c.what << ", " << c.distance; }

class GrillReach : public testing::TestWithParam<GrillCase> {
protected:
    GameScene h;
};

TEST_P(GrillReach, OnlyACloserIngredientIsPutOnTheGrill) {
    const GrillCase& c = GetParam();
    h.StartFreePlay();
    h.Press(h.PositionOf(h.DispenserName(kRawIngredient)));
    h.MoveTo(kHeldAt, 12);
    Ref<GameObject> ingredient = h.IngredientInHand();
    ASSERT_TRUE(ingredient);
    GameObject* grill = h.Find("Grill");
    reach_test::PlaceAt(grill->transform(), ingredient->transform().position(), c.distance);
    h.Frames(2);
    EXPECT_EQ(grill->GetComponent<Renderer>()->material.color.r, c.putOnGrill ? 0.5f : 1.0f)
        << "the grill is greyed only within reach";

    h.Release();
    h.Frames(1);
    ASSERT_EQ(static_cast<bool>(ingredient), c.putOnGrill);
    if (c.putOnGrill) { EXPECT_EQ(ingredient->transform().parent(), &grill->transform()); }
}

INSTANTIATE_TEST_SUITE_P(Distances, GrillReach,
                         testing::Values(GrillCase{"AtReach", kGrillReach, false},
                                         GrillCase{"JustInside", kGrillReach - 0.001f, true}),
                         [](const testing::TestParamInfo<GrillCase>& info) { return info.param.what; });

}  // namespace
