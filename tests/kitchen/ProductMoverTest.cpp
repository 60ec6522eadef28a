/*
 * Plays the kitchen through the pointer and checks where a carried ingredient may land: on a
 * plate, on the grill, or nowhere, in which case it disappears. One fixture starts a free-play
 * game and carries a fresh ingredient to a spot; a second builds on it by first cooking an
 * ingredient on the grill, so that its tests begin at the drag away from there. The tutorial cases
 * run in their own game and check which landings move the tutorial's step on. Within a test the
 * order is press, move, release, and often one more frame before asking whether the ingredient
 * still exists.
 */
#include "common/GameState.h"
#include "kitchen/ProductMover.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kitchen/GrillController.h"
#include "platform/core/Log.h"
#include "platform/input/Collider.h"
#include "platform/render/Renderer.h"
#include "serving/PlateController.h"
#include "tests/support/GameScene.h"

namespace {
// The tint of a plate or the grill at rest; the grey below is the tint while a carried ingredient
// is within reach.
const Color kWhite{1, 1, 1, 1};
const Color kGrey{0.5f, 0.5f, 0.5f, 1};

Color ColorOf(GameObject* o) { return o->GetComponent<Renderer>()->material.color; }

// The spot `distance` above (dir 1) or below (dir -1) `from`, nudged so that
// the float distance the game measures is exactly `distance`.
Vector3 AtExactDistance(Vector3 from, float distance, float dir = 1) {
    // Adding the distance to y rounds, so the distance measured back may be a few float steps off;
    // the loop below corrects that.
    Vector3 spot{from.x, from.y + dir * distance, from.z};
    // The direction that makes the distance grow. With dir -1 the spot lies below, so a distance
    // that is too short needs a smaller y, hence the negative bound.
    const float away = dir > 0 ? 1e9f : -1e9f;
    // The bound keeps the search from running forever if no float y gives the exact distance; the
    // check after the loop then reports it.
    for (int i = 0; i < 64; ++i) {
        float d = Vector3::Distance(spot, from);
        if (d == distance) break;
        spot.y = std::nextafter(spot.y, d < distance ? away : -away);
    }
    EXPECT_EQ(Vector3::Distance(spot, from), distance);
    return spot;
}

// Each test gets a fresh game scene of its own, so plates and grill start empty.
class PlacementTest : public testing::Test {
protected:
    void SetUp() override { h.StartFreePlay(); }

    // Takes ingredient `id` and carries it until it sits over `spot`; returns it.
    GameObject* CarryTo(int id, Vector3 spot) {
        // The pointer stays down when this returns, so the caller must release it. Between the
        // two, a test can look at tints or set the ingredient's position by hand.
        h.Press(h.PositionOf(h.DispenserName(id)));
        GameObject* item = h.IngredientInHand();
        EXPECT_NE(item, nullptr);
        h.MoveTo(h.PointerFor(spot));
        return item;
    }

    GameScene h;
};

TEST_F(PlacementTest, StacksUpToSixIngredientsInTheOrderTheyArePut) {
    GameObject* plateObject = h.Find("serverPlate-1");
    PlateController* plate = plateObject->GetComponent<PlateController>();
    const Vector3 p = plateObject->transform().position();
    // The adjustment is in the plate's own units; multiplying by the plate's world scale makes it
    // comparable with the world positions below.
    const float shift = plate->itemPositionAdjustment * plateObject->transform().lossyScale().x;
    ASSERT_NE(shift, 0) << "the scene's plates shift their items";

    const int ids[] = {1, 5, 4, 3, 8, 10};
    for (int id : ids) h.PutOnPlate(id, "serverPlate-1");

    EXPECT_EQ(plate->deliveryQueueItems, 6);
    EXPECT_EQ(plate->deliveryQueueItemsContent, (std::vector<int>{1, 5, 4, 3, 8, 10}));
    EXPECT_TRUE(plate->deliveryQueueIsFull);
    std::vector<GameObject*> items = h.ItemsOn(plateObject);
    ASSERT_EQ(items.size(), 6u);
    // Items are expected bottom first, each 0.18 higher and 0.2 nearer the camera than the one
    // before. For n = 2 that is 0.36 above the plate and 0.5 in front of it (0.2 * 2 + 0.1).
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("item " + std::to_string(n));
        Vector3 at = items[n]->transform().position();
        EXPECT_NEAR(at.x, p.x + shift, 1e-4f);
        EXPECT_NEAR(at.y, p.y + 0.18f * n, 1e-4f);
        EXPECT_NEAR(at.z, p.z - (0.2f * n + 0.1f), 1e-4f);
        EXPECT_EQ(items[n]->GetComponent<ProductMover>()->factoryID, ids[n]);
        EXPECT_FALSE(items[n]->GetComponent<ProductMover>()->enabled);
        // Back at its resting size once it lands.
        EXPECT_NEAR(items[n]->transform().lossyScale().x, 0.085f, 1e-5f);
    }
    EXPECT_EQ(ColorOf(plateObject), kWhite);
}

TEST_F(PlacementTest, AFullPlateIsNotLitAndRefusesASeventh) {
    for (int id : {1, 3, 4, 5, 6, 8}) h.PutOnPlate(id, "serverPlate-1");
    GameObject* plateObject = h.Find("serverPlate-1");
    PlateController* plate = plateObject->GetComponent<PlateController>();
    ASSERT_TRUE(plate->deliveryQueueIsFull);

    // Held through a Ref because the ingredient is expected to be destroyed: the Ref then tests
    // false, where a plain pointer would dangle.
    Ref<GameObject> seventh(CarryTo(10, plateObject->transform().position()));
    EXPECT_EQ(ColorOf(plateObject), kWhite);
    h.Release();
    // The frame after the release lets the removal of the refused ingredient take effect before
    // the Ref is tested.
    h.Frames(1);
    EXPECT_FALSE(seventh);
    EXPECT_EQ(plate->deliveryQueueItems, 6);
    EXPECT_EQ(h.ItemsOn(plateObject).size(), 6u);
}

TEST_F(PlacementTest, APlateWithinReachLightsUpWhileCarried) {
    GameObject* plateObject = h.Find("serverPlate-3");
    Vector3 p = plateObject->transform().position();
    CarryTo(4, p + Vector3{0, 0.5f, 0});
    EXPECT_EQ(ColorOf(plateObject), kGrey);
    // A height of 1.5 alone is beyond the landing reach of 1.1, so the tint has to go back to
    // white while the ingredient is still in hand.
    h.MoveTo(h.PointerFor(p + Vector3{0, 1.5f, 0}));
    EXPECT_EQ(ColorOf(plateObject), kWhite);
    h.Release();
}

struct ReachCase {
    const char* what;
    bool justInside;
    bool lands;
};

// Joins the placement fixture with a parameter, so each case runs in a fresh scene with its own
// distance.
class FirstReleaseReach : public PlacementTest, public testing::WithParamInterface<ReachCase> {};

// A ready ingredient lands only closer than 1.1 to the plate: exactly 1.1 is too far.
TEST_P(FirstReleaseReach, IsStrict) {
    GameObject* plateObject = h.Find("serverPlate-2");
    Vector3 p = plateObject->transform().position();
    GameObject* item = CarryTo(5, p + Vector3{0, 0.9f, 0});
    // The pointer has put it about there; set it exactly where the case needs it.
    Vector3 spot = AtExactDistance(p, 1.1f);
    // The nearest float distance below 1.1.
    while (GetParam().justInside && Vector3::Distance(spot, p) == 1.1f) spot.y = std::nextafter(spot.y, p.y);
    // Set directly on the transform and with no pointer move afterwards, since a move would place
    // the ingredient by the pointer again and lose the exact distance.
    item->transform().SetPosition(spot);
    Ref<GameObject> kept(item);
    h.Release();
    h.Frames(1);
    // Both sides of the result are checked: the ingredient survives only if it landed, and the
    // plate's count grows only then.
    EXPECT_EQ(static_cast<bool>(kept), GetParam().lands);
    EXPECT_EQ(plateObject->GetComponent<PlateController>()->deliveryQueueItems, GetParam().lands ? 1 : 0);
}

// GoogleTest finds this overload by the parameter's type and uses it to print a case in readable
// form instead of as raw bytes.
void PrintTo(const ReachCase& c, std::ostream* out) {
    *out << (c.justInside ? "just inside 1.1" : "at 1.1") << (c.lands ? ", lands" : ", does not land");
}

// The case names become part of the test names, which allow only letters, digits and underscores;
// hence "1_1" for 1.1.
INSTANTIATE_TEST_SUITE_P(Cases, FirstReleaseReach,
                         testing::Values(ReachCase{"AtExactly1_1", false, false},
                                         ReachCase{"JustInside1_1", true, true}),
                         [](const testing::TestParamInfo<ReachCase>& info) { return info.param.what; });

TEST_F(PlacementTest, OfTwoPlatesAtTheSameDistanceTheFirstInTheListWins) {
    Vector3 a = h.PositionOf("serverPlate-1"), b = h.PositionOf("serverPlate-2");
    ASSERT_EQ(a.y, b.y);
    GameObject* item = CarryTo(1, {(a.x + b.x) / 2, a.y, 0});
    Vector3 mid{(a.x + b.x) / 2, a.y, -0.5f};
    // The tie must hold to the last bit, or the test would only show that the nearer plate wins.
    ASSERT_EQ(Vector3::Distance(mid, a), Vector3::Distance(mid, b));
    item->transform().SetPosition(mid);
    h.Release();
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, 1);
    EXPECT_EQ(h.Plate("serverPlate-2")->deliveryQueueItems, 0);
}

TEST_F(PlacementTest, ARawIngredientGoesOntoTheEmptyGrillAndASecondIsRefused) {
    GameObject* grillObject = h.Find("Grill");
    GrillController* grill = grillObject->GetComponent<GrillController>();
    GameObject* raw = h.PutOnGrill(2);
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->transform().parent(), &grillObject->transform());
    EXPECT_EQ(raw->transform().localPosition, (Vector3{0.33f, 0.14f, 5}));
    // The grill's depth axis faces the camera: what lies on it is drawn in front.
    EXPECT_LT(raw->transform().position().z, grillObject->transform().position().z);
    EXPECT_TRUE(grill->isOn);
    EXPECT_FALSE(grill->isEmpty);
    EXPECT_TRUE(raw->GetComponent<ProductMover>()->processFlag);
    // The measured distance is logged on the way to the grill, so the log line shows that this
    // path was taken.
    EXPECT_TRUE(Log::Contains("distanceToProcessor: "));
    EXPECT_EQ(h.TimesPlayed(10), 1);
    EXPECT_EQ(ColorOf(grillObject), kWhite);

    h.Press(h.PositionOf(h.DispenserName(7)));
    Ref<GameObject> second(h.IngredientInHand());
    h.MoveTo(h.PointerFor(grillObject->transform().position()));
    // Unlike a full plate, an occupied grill still lights up for a raw ingredient within reach;
    // the refusal comes only at the release.
    EXPECT_EQ(ColorOf(grillObject), kGrey);
    h.Release();
    h.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ColorOf(grillObject), kWhite);
    EXPECT_EQ(raw->transform().parent(), &grillObject->transform());
}

TEST_F(PlacementTest, ARawIngredientDroppedFarFromTheGrillIsGone) {
    // The offset alone is sqrt(1.5² + 0.4²), about 1.55 from the grill.
    Ref<GameObject> raw(CarryTo(9, h.PositionOf("Grill") + Vector3{1.5f, 0.4f, 0}));
    h.Release();
    h.Frames(1);
    EXPECT_FALSE(raw);
    EXPECT_TRUE(h.Find("Grill")->GetComponent<GrillController>()->isEmpty);
}

// Starts every test with ingredient 2 already cooked and lying on the grill, still the grill's
// child, ready for its second drag.
class SecondDragTest : public PlacementTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it loads the scene that holds the dispenser and the
        // grill. A failed ASSERT further down makes GoogleTest skip the test body.
        PlacementTest::SetUp();
        cooked = h.PutOnGrill(2);
        ASSERT_TRUE(cooked);
        h.CookOnGrill(cooked.Get());
        ASSERT_EQ(cooked->name(), "Ingredient-Type-02");
        ASSERT_EQ(cooked->tag(), "ingredient");
    }
    // A Ref, so that tests can ask whether the ingredient outlived a release.
    Ref<GameObject> cooked;
};

TEST_F(SecondDragTest, ACookedIngredientIsCarriedFromTheGrillToAPlate) {
    GameObject* grillObject = h.Find("Grill");
    h.Press(cooked->transform().position());
    EXPECT_TRUE(Session().hand.itemIsInHand());
    h.MoveTo(h.PointerFor(h.PositionOf("serverPlate-1")));
    h.Release();
    PlateController* plate = h.Plate("serverPlate-1");
    ASSERT_TRUE(cooked);
    EXPECT_EQ(plate->deliveryQueueItemsContent, (std::vector<int>{2}));
    EXPECT_EQ(cooked->transform().parent(), &h.Find("serverPlate-1")->transform());
    EXPECT_EQ(cooked->tag(), "deliveryQueueItem");
    // With its collider and mover both switched off, an ingredient on a plate no longer takes part
    // in picking or dragging by itself.
    EXPECT_FALSE(cooked->GetComponent<Collider>()->enabled);
    EXPECT_FALSE(cooked->GetComponent<ProductMover>()->enabled);
    GrillController* grill = grillObject->GetComponent<GrillController>();
    // Taking the ingredient away must reset the grill completely; a flag left set would make it
    // look busy to the next raw ingredient.
    EXPECT_TRUE(grill->isEmpty);
    EXPECT_FALSE(grill->isOn);
    EXPECT_FALSE(grill->isWarm);
    EXPECT_TRUE(Log::Contains("Landed on Plate in: "));
}

TEST_F(SecondDragTest, ReleasedOutOfReachItGoesBackOnTheGrill) {
    GameObject* grillObject = h.Find("Grill");
    h.Press(cooked->transform().position());
    // A spot out of reach of the plates. A fresh ingredient let go there would be lost, but a
    // cooked one returns to its old place on the grill.
    h.MoveTo({0.4f, 0.3f, 0});
    h.Release();
    h.Frames(1);
    ASSERT_TRUE(cooked);
    EXPECT_EQ(cooked->transform().parent(), &grillObject->transform());
    EXPECT_EQ(cooked->transform().localPosition, (Vector3{0.33f, 0.14f, 5}));
    EXPECT_FALSE(grillObject->GetComponent<GrillController>()->isEmpty);
    // And it can be carried again.
    h.Drag(cooked->transform().position(), h.PointerFor(h.PositionOf("serverPlate-2")));
    EXPECT_EQ(h.Plate("serverPlate-2")->deliveryQueueItems, 1);
}

// The landing of a cooked ingredient counts exactly 1.1 as within reach.
TEST_F(SecondDragTest, LandsAtExactlyTheReach) {
    GameObject* plateObject = h.Find("serverPlate-2");
    h.Press(cooked->transform().position());
    h.MoveTo(h.PointerFor(plateObject->transform().position() + Vector3{0, 0.9f, 0}));
    // The routine puts the ingredient at the pointer once more on release; move the
    // plate so that this spot is exactly 1.1 away.
    Vector3 platePlace = AtExactDistance(cooked->transform().position(), 1.1f, -1);
    // The plate goes straight below the ingredient, which itself stays untouched. Together with
    // the strict case for fresh ingredients this pins down both comparisons at 1.1.
    plateObject->transform().SetPosition(platePlace);
    h.Release();
    EXPECT_EQ(plateObject->GetComponent<PlateController>()->deliveryQueueItems, 1);
}

TEST_F(SecondDragTest, CannotBePickedWhileItsNearestPlateIsFull) {
    for (int id : {1, 3, 4, 5, 6, 8}) h.PutOnPlate(id, "serverPlate-1");
    ASSERT_TRUE(h.Plate("serverPlate-1")->deliveryQueueIsFull);
    // Plate 1 is the one nearest to the grill.
    h.Press(cooked->transform().position());
    // The refusal shows at the press already: nothing gets into the hand, so the release has
    // nothing to drop.
    EXPECT_FALSE(Session().hand.itemIsInHand());
    h.Release();
    EXPECT_EQ(cooked->transform().parent(), &h.Find("Grill")->transform());
}

TEST_F(SecondDragTest, CannotBePickedWhileSomethingElseIsInHand) {
    h.UseTouch(true);
    h.Press(h.PositionOf(h.DispenserName(4)));
    Ref<GameObject> lettuce(h.IngredientInHand());
    ASSERT_TRUE(lettuce);
    // Two approaches are tried: first the carried lettuce over the cooked ingredient, then the
    // finger itself. Neither may lift it from its place on the grill.
    h.MoveTo(h.PointerFor(cooked->transform().position()));
    h.MoveTo(cooked->transform().position());  // the finger itself right on it
    EXPECT_EQ(cooked->transform().parent(), &h.Find("Grill")->transform());
    EXPECT_EQ(cooked->transform().localPosition, (Vector3{0.33f, 0.14f, 5}));
    h.Release();
}

struct TutorialCase {
    const char* what;
    int step;
    int id;
    // The step the landing should lead to. With -1 the test expects both no log line and an
    // unchanged step.
    int askedStep;  // -1: nothing asked
};

class TutorialRequests : public testing::TestWithParam<TutorialCase> {};

// The first tutorial customer sets the step to 0 when it sits down; the cases
// start after that.
void StartTutorialWithItsFirstCustomer(GameScene& h) {
    h.StartTutorial();
    // Waiting for the customer to sit matters: its reset to step 0 would otherwise overwrite the
    // step a case sets.
    ASSERT_EQ(h.WaitForSeatedCustomers(1, 10).size(), 1u);
}

TEST_P(TutorialRequests, FollowTheStepAndTheIngredient) {
    GameScene h;
    StartTutorialWithItsFirstCustomer(h);
    Session().tutorial.MoveTo(GetParam().step);
    // Cleared after the step is set, so that a "currentTutorialStep: " line found later can only
    // come from putting the ingredient on the plate.
    Log::Clear();
    h.PutOnPlate(GetParam().id, "serverPlate-1");
    ASSERT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, 1);
    if (GetParam().askedStep < 0) {
        EXPECT_FALSE(Log::Contains("currentTutorialStep: "));
        EXPECT_EQ(Session().tutorial.currentTutorialStep(), GetParam().step);
    } else {
        EXPECT_TRUE(Log::Contains("currentTutorialStep: " + std::to_string(GetParam().askedStep)));
        EXPECT_EQ(Session().tutorial.currentTutorialStep(), GetParam().askedStep);
    }
}

void PrintTo(const TutorialCase& c, std::ostream* out) {
    *out << "ingredient " << c.id << " at step " << c.step;
    if (c.askedStep < 0) *out << " asks for nothing";
    else *out << " asks for step " << c.askedStep;
}

// The fields are name, step, ingredient and asked step. Where something is asked, it is the step
// after the current one, for example 3 to 4 for cheese; the same cheese at step 0 asks for
// nothing. The patty is raw and so passes over the grill before it reaches the plate, yet the step
// must end at 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialRequests,
    testing::Values(TutorialCase{"Bun_at_step0", 0, 1, 1}, TutorialCase{"Cheese_at_step0", 0, 5, -1},
                    TutorialCase{"Cheese_at_step3", 3, 5, 4}, TutorialCase{"Lettuce_at_step4", 4, 4, 5},
                    TutorialCase{"TopBun_at_step5", 5, 10, 6}, TutorialCase{"Patty_from_the_grill_at_step2", 2, 2, 3}),
    [](const testing::TestParamInfo<TutorialCase>& info) { return info.param.what; });

// Here the landing on the grill alone moves the step on, before any cooking and without a plate.
TEST(TutorialGrillRequest, ARawPattyOnTheGrillAtStep1AsksForStep2) {
    GameScene h;
    StartTutorialWithItsFirstCustomer(h);
    Session().tutorial.MoveTo(1);
    ASSERT_NE(h.PutOnGrill(2), nullptr);
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 2);
}

}  // namespace
