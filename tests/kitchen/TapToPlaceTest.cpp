// Tap to place ("TapToPlaceState"): a tap on a tile, a station or a plate takes
// the item and leaves it waiting, glowing, where the finger was; the next tap
// carries it there and lets go by the rules of a release at that spot. Played
// in the real game scene through the pointer, as a player taps.
#include <gtest/gtest.h>

#include <vector>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "kitchen/GrillController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "serving/PlateController.h"
#include "tests/support/GameScene.h"

namespace {

constexpr int kBottomBun = 1, kPatty = 2;
const char* kPlate = "serverPlate-1";

class TapToPlaceTest : public testing::Test {
protected:
    void StartWithTaps(bool on, bool touch = false) {
        Prefs::SetInt(PrefKeys::kTapToPlaceState, on ? 1 : 0);
        h.StartFreePlay();
        h.UseTouch(touch);
    }
    Vector3 Tile(int id) const { return h.PositionOf(GameScene::DispenserName(id)); }
    std::vector<int> OnPlate() const { return h.Plate(kPlate)->deliveryQueueItemsContent; }
    // The glow behind the waiting item, or null while it is hidden.
    GameObject* Glow() const {
        GameObject* glow = h.Find("TapToPlaceGlow");
        return glow->GetComponent<Renderer>()->enabled ? glow : nullptr;
    }
    // A tap, then the dispensers' re-arm and a few frames to settle.
    void TapAndSettle(Vector3 at) {
        h.Tap(at);
        h.Seconds(0.3f);
    }

    mutable GameScene h;
};

class TapsOnEachPointer : public TapToPlaceTest, public testing::WithParamInterface<bool> {};

TEST_P(TapsOnEachPointer, ATapOnATileWaitsGlowingAndATapOnAPlateStacksIt) {
    StartWithTaps(true, GetParam());
    h.Tap(Tile(kBottomBun));
    h.Seconds(1);
    GameObject* bun = GameScene::IngredientInHand();
    ASSERT_NE(bun, nullptr) << "the tap took nothing, or let go of it";
    EXPECT_TRUE(Session().hand.itemIsInHand());
    ASSERT_NE(Glow(), nullptr) << "the waiting item is not highlighted";
    EXPECT_NEAR(Glow()->transform().position().x, bun->transform().position().x, 1e-4f);
    EXPECT_NEAR(Glow()->transform().position().y, bun->transform().position().y, 1e-4f);
    const Vector3 waiting = bun->transform().position();
    if (!GetParam()) {
        // A mouse moved without a press carries nothing along.
        h.MoveTo(h.PositionOf("TrashBin"), 10);
        EXPECT_EQ(bun->transform().position(), waiting);
    }

    TapAndSettle(h.PositionOf(kPlate));
    EXPECT_EQ(OnPlate(), std::vector<int>{kBottomBun});
    EXPECT_EQ(Glow(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
}

INSTANTIATE_TEST_SUITE_P(Pointers, TapsOnEachPointer, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Finger" : "Mouse"; });

TEST_F(TapToPlaceTest, WithTheSettingOffTapsCarryNothing) {
    StartWithTaps(false);
    h.Tap(Tile(kBottomBun));
    h.Seconds(0.5f);
    EXPECT_EQ(GameScene::IngredientInHand(), nullptr) << "a tap without the setting lets go at the tile";
    EXPECT_EQ(Glow(), nullptr);
    TapAndSettle(h.PositionOf(kPlate));
    EXPECT_TRUE(OnPlate().empty());
}

TEST_F(TapToPlaceTest, TappingTheTileAgainLetsGoThereAndTheNextTapTakesAfresh) {
    StartWithTaps(true);
    h.Tap(Tile(kBottomBun));
    ASSERT_NE(GameScene::IngredientInHand(), nullptr);
    TapAndSettle(Tile(kBottomBun));
    EXPECT_EQ(GameScene::IngredientInHand(), nullptr) << "let go away from every plate, it is thrown out";
    EXPECT_EQ(Glow(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
    EXPECT_TRUE(OnPlate().empty());

    h.Tap(Tile(kBottomBun));
    EXPECT_NE(GameScene::IngredientInHand(), nullptr);
    TapAndSettle(h.PositionOf(kPlate));
    EXPECT_EQ(OnPlate(), std::vector<int>{kBottomBun});
}

TEST_F(TapToPlaceTest, TheGrillCooksATappedPattyAndATapCarriesItOnToThePlate) {
    StartWithTaps(true);
    h.Tap(Tile(kPatty));
    TapAndSettle(h.PositionOf("Grill"));
    GrillController* grill = h.Find("Grill")->GetComponent<GrillController>();
    ASSERT_FALSE(grill->isEmpty) << "the patty did not go onto the grill";
    GameObject* patty = GameScene::IngredientInHand();
    ASSERT_EQ(patty, nullptr) << "on the grill it is no longer in hand";
    h.Seconds(GrillController::grillTimer + 0.2f);

    // Picked off the grill by a tap, it waits in hand and cannot burn meanwhile.
    GameObject* cooked = h.Find("Ingredient-Type-02");
    ASSERT_TRUE(cooked->GetComponent<ProductMover>()->isProcessed);
    h.Tap(cooked->transform().position());
    h.Seconds(GrillController::grillKeepWarmTimer + 1);
    EXPECT_FALSE(cooked->GetComponent<ProductMover>()->isOverburned);
    ASSERT_NE(Glow(), nullptr);
    TapAndSettle(h.PositionOf(kPlate));
    EXPECT_EQ(OnPlate(), std::vector<int>{kPatty});
    EXPECT_TRUE(grill->isEmpty);
}

TEST_F(TapToPlaceTest, ATappedPlateTappedOntoTheTrashIsThrownAwayAtItsCost) {
    StartWithTaps(true);
    h.Tap(Tile(kBottomBun));
    TapAndSettle(h.PositionOf(kPlate));
    ASSERT_EQ(OnPlate(), std::vector<int>{kBottomBun});
    h.Tap(h.PositionOf(kPlate));
    ASSERT_NE(Glow(), nullptr) << "the plate waits for its target";
    TapAndSettle(h.PositionOf("TrashBin"));
    EXPECT_TRUE(OnPlate().empty());
    EXPECT_EQ(Session().wallet.totalPenalties(), 1);
}

TEST_F(TapToPlaceTest, APressOnThePauseButtonLeavesTheItemWaiting) {
    StartWithTaps(true);
    h.Tap(Tile(kBottomBun));
    h.Click("Button-Pause");
    h.Click("Button-Unpause");
    ASSERT_NE(GameScene::IngredientInHand(), nullptr) << "the panel's taps let go of the waiting item";
    EXPECT_NE(Glow(), nullptr);
    TapAndSettle(h.PositionOf(kPlate));
    EXPECT_EQ(OnPlate(), std::vector<int>{kBottomBun});
}

TEST_F(TapToPlaceTest, ADragStillCarriesWithTheSettingOn) {
    StartWithTaps(true);
    h.PutOnPlate(kBottomBun, kPlate);
    EXPECT_EQ(OnPlate(), std::vector<int>{kBottomBun});
    EXPECT_EQ(Glow(), nullptr);
}

}  // namespace
