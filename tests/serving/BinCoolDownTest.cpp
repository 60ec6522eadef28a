// A plate let go over the trash bin is emptied and goes home, and for a quarter
// of a second it cools down: it cannot be carried, and the bin does not look at
// it, so the door stays open until the cool-down is over, 0.25 s later, not
// earlier.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "serving/PlateController.h"
#include "serving/TrashBinController.h"
#include "tests/support/GameScene.h"

namespace {
// The plate nearest to the bin: the one the bin watches once it is back home.
std::string PlateNearestTheBin(GameScene& h) {
    const Vector3 bin = h.PositionOf("TrashBin");
    std::string nearest;
    float best = 1e9f;
    for (const char* name : {"serverPlate-1", "serverPlate-2", "serverPlate-3"}) {
        const float d = Vector3::Distance(h.PositionOf(name), bin);
        if (d < best) best = d, nearest = name;
    }
    return nearest;
}

bool DoorOpen(GameScene& h) {
    GameObject* bin = h.Find("TrashBin");
    const auto* door = bin->GetComponent<TrashBinController>();
    const std::string& look = bin->GetComponent<Renderer>()->material.mainTexture;
    EXPECT_TRUE(look == door->state.at(0) || look == door->state.at(1)) << look;
    return look == door->state.at(1);
}
}  // namespace

TEST(BinCoolDown, TheDoorStaysOpenAndThePlateRestsForAQuarterSecondAfterAThrow) {
    GameScene h;
    h.StartFreePlay();
    const std::string name = PlateNearestTheBin(h);
    PlateController* plate = h.Plate(name);
    const Vector3 home = h.PositionOf(name);
    h.PutOnPlate(5, name);
    ASSERT_EQ(plate->deliveryQueueItems, 1);
    EXPECT_FALSE(DoorOpen(h));

    h.Press(home);
    h.MoveTo(h.PositionOf("TrashBin"), 10);
    EXPECT_TRUE(DoorOpen(h)) << "a plate over the bin opens it";
    Log::Clear();
    h.Release();
    ASSERT_TRUE(Log::Contains("totalPenalties: 1")) << "thrown away";
    ASSERT_EQ(plate->deliveryQueueItems, 0);

    // The cool-down ends in the routines of the 15th frame after the release (or
    // the 16th, as the frame times add up); the bin looks again in the tick after.
    for (int frame = 1; frame <= 14; ++frame) {
        h.Frames(1);
        ASSERT_TRUE(DoorOpen(h)) << "frame " << frame << " after the throw";
        ASSERT_FALSE(plate->canDeliverOrder) << "frame " << frame << " after the throw";
        ASSERT_EQ(h.PositionOf(name), home) << "the plate is home at once";
    }
    h.Frames(3);
    EXPECT_TRUE(plate->canDeliverOrder);
    EXPECT_FALSE(DoorOpen(h)) << "the bin sees the plate home and shuts";
}
