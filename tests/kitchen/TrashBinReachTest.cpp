// How near a carried plate must come to the trash bin to be emptied there:
// closer than 1.0, never at 1.0 itself. The plate is carried by the pointer and
// held still while the bin is placed at the distance of each case.
#include <gtest/gtest.h>
#include <ostream>

#include "platform/core/Log.h"
#include "serving/PlateController.h"
#include "serving/TrashBinController.h"
#include "tests/support/ExactDistance.h"
#include "tests/support/GameScene.h"

namespace {
constexpr float kBinReach = 1.0f;
// An open spot of the dining room, away from the seats and the counter.
const Vector3 kHeldAt{0, 0.6f, 0};

struct BinCase {
    const char* what;
    float distance;
    bool thrownAway;
};
void PrintTo(const BinCase& c, std::ostream* os) { *os << c.what << ", " << c.distance; }

class TrashBinReach : public testing::TestWithParam<BinCase> {
protected:
    GameScene h;
};

TEST_P(TrashBinReach, OnlyACloserPlateIsEmptied) {
    const BinCase& c = GetParam();
    h.StartFreePlay();
    h.PutOnPlate(5, "serverPlate-1");
    h.Press(h.PositionOf("serverPlate-1"));
    h.MoveTo(kHeldAt, 12);
    const Vector3 plate = h.PositionOf("serverPlate-1");
    GameObject* bin = h.Find("TrashBin");
    reach_test::PlaceAt(bin->transform(), plate, c.distance);
    h.Frames(2);
    EXPECT_EQ(bin->GetComponent<TrashBinController>()->isCloseEnoughToTrashbin, c.thrownAway);

    Log::Clear();
    h.Release();
    EXPECT_EQ(Log::Contains("totalPenalties: 1"), c.thrownAway);
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, c.thrownAway ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, TrashBinReach,
                         testing::Values(BinCase{"AtReach", kBinReach, false},
                                         BinCase{"JustInside", kBinReach - 0.001f, true}),
                         [](const testing::TestParamInfo<BinCase>& info) { return info.param.what; });

}  // namespace
