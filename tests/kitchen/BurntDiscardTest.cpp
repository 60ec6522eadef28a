// A burnt ingredient carried from the grill to the trash bin: let go within 1.1
// of the bin (1.1 itself counts) it is thrown away for "- $15" and a penalty and
// the grill is free again; let go farther it goes back onto the grill. The bin's
// lid looks open while the burnt one is within reach. Played on the real "Game"
// scene: the pointer carries the ingredient and holds it still while the bin is
// placed at the distance of each case.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "common/GameState.h"
#include "kitchen/GrillController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "presentation/TextMeshController.h"
#include "serving/TrashBinController.h"
#include "tests/support/ExactDistance.h"
#include "tests/support/GameScene.h"
#include "tests/support/MoneyMade.h"

namespace {
constexpr float kReach = 1.1f;
constexpr int kPatty = 2;
constexpr int kStartingMoney = 40;
// An open spot of the dining room, away from the seats, plates and the grill.
const Vector3 kHeldAt{0, 0.6f, 0};

struct DiscardCase {
    const char* what;
    float distance;
    bool thrownAway;
};
void PrintTo(const DiscardCase& c, std::ostream* os) { *os << c.what << ", " << c.distance; }

GameObject* LossText() {
    for (GameObject* o : World::Current().AllObjects()) {
        auto* label = o->GetComponent<TextMeshController>();
        if (label && !o->IsDestroyed() && !o->IsTemplate() && label->myText == "- $15") return o;
    }
    return nullptr;
}

class BurntDiscard : public testing::TestWithParam<DiscardCase> {
protected:
    void SetUp() override {
        h.StartFreePlay();
        burnt = h.PutOnGrill(kPatty);
        ASSERT_TRUE(burnt);
        h.Seconds(8.5f);
        ASSERT_TRUE(burnt->GetComponent<ProductMover>()->isOverburned);
    }

    const std::string& Door() { return h.Find("TrashBin")->GetComponent<Renderer>()->material.mainTexture; }
    const std::string& DoorLook(size_t look) {
        return h.Find("TrashBin")->GetComponent<TrashBinController>()->state.at(look);
    }
    GrillController* Grill() { return h.Find("Grill")->GetComponent<GrillController>(); }

    GameScene h;
    Ref<GameObject> burnt;
};

TEST_P(BurntDiscard, ThrownAwayOnlyWithinReachOfTheBin) {
    const DiscardCase& c = GetParam();
    SetMoneyMade(Session().wallet, kStartingMoney);  // as if a dish had been paid
    ASSERT_NE(DoorLook(0), DoorLook(1)) << "an open door looks unlike a shut one";
    EXPECT_EQ(Door(), DoorLook(0));
    h.Press(burnt->transform().position());
    ASSERT_TRUE(Session().hand.itemIsInHand()) << "the burnt one is picked";
    h.MoveTo(kHeldAt, 12);
    GameObject* bin = h.Find("TrashBin");
    reach_test::PlaceAt(bin->transform(), burnt->transform().position(), c.distance);
    h.Frames(2);
    EXPECT_EQ(Door(), DoorLook(c.thrownAway ? 1 : 0)) << "the lid opens over the bin only";
    EXPECT_TRUE(Log::Contains("tmpDistanceToTrashbin: "));
    EXPECT_TRUE(Log::Contains("<b>target: TrashBin</b>"));

    Log::Clear();
    h.Release();
    EXPECT_EQ(static_cast<bool>(burnt), !c.thrownAway);
    GrillController* grill = Grill();
    if (c.thrownAway) {
        EXPECT_EQ(Session().wallet.totalMoneyMade(), kStartingMoney - 15);
        EXPECT_EQ(Session().wallet.totalPenalties(), 1);
        EXPECT_TRUE(Log::Contains("totalPenalties: 1"));
        EXPECT_EQ(h.TimesPlayed(14), 1);
        GameObject* text = LossText();
        ASSERT_NE(text, nullptr) << "a floating \"- $15\" shows";
        const Vector3 at = bin->transform().position() + Vector3{-1.5f, 0, -0.8f};
        EXPECT_NEAR(text->transform().position().x, at.x, 1e-4f);
        EXPECT_NEAR(text->transform().position().y, at.y, 0.1f);
        EXPECT_TRUE(grill->isEmpty);
        EXPECT_FALSE(grill->isOn);
        EXPECT_FALSE(grill->isOverburned);
        EXPECT_FALSE(grill->isWarm);
        h.Frames(1);
        EXPECT_EQ(grill->lightGO->GetComponent<Renderer>()->material, grill->statusMat.at(0));
        // The grill takes the next raw one.
        EXPECT_NE(h.PutOnGrill(kPatty), nullptr);
    } else {
        EXPECT_EQ(Session().wallet.totalMoneyMade(), kStartingMoney);
        EXPECT_EQ(Session().wallet.totalPenalties(), 0);
        EXPECT_FALSE(Log::Contains("totalPenalties: "));
        EXPECT_EQ(LossText(), nullptr);
        EXPECT_EQ(burnt->transform().parent(), &h.Find("Grill")->transform());
        EXPECT_EQ(burnt->transform().localPosition, (Vector3{0.33f, 0.14f, 5}));
        EXPECT_TRUE(grill->isOverburned);
        EXPECT_FALSE(grill->isEmpty);
        // It can be picked again.
        h.Press(burnt->transform().position());
        EXPECT_TRUE(Session().hand.itemIsInHand());
        h.Release();
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, BurntDiscard,
                         testing::Values(DiscardCase{"AtReach", kReach, true},
                                         DiscardCase{"JustBeyond", std::nextafter(kReach, 2.0f), false}),
                         [](const testing::TestParamInfo<DiscardCase>& info) { return info.param.what; });

// A burnt ingredient is not taken while something else is in hand.
TEST(BurntDiscardWhileCarrying, TheBurntOneStaysOnTheGrill) {
    GameScene h;
    h.StartFreePlay();
    h.UseTouch(true);
    Ref<GameObject> burnt(h.PutOnGrill(kPatty));
    ASSERT_TRUE(burnt);
    h.Seconds(8.5f);
    h.Press(h.PositionOf(h.DispenserName(4)));
    ASSERT_TRUE(Session().hand.itemIsInHand());
    h.MoveTo(burnt->transform().position());
    h.MoveTo(h.PointerFor(h.PositionOf("TrashBin")));
    h.Release();
    h.Frames(1);
    ASSERT_TRUE(burnt);
    EXPECT_EQ(burnt->transform().parent(), &h.Find("Grill")->transform());
    EXPECT_EQ(Session().wallet.totalPenalties(), 0);
}

}  // namespace
