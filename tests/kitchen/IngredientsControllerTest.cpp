/*
 * Plays the taking of ingredients from the dispensers on the real "Game" scene, by mouse and by
 * touch. GameScene drives the pointer, and the results are read back from the ingredient in hand,
 * from Session().hand and from how often sound 5 has played. The cases follow one ingredient from
 * the press to its loss far from plate and grill, then cover what refuses a pick: a mouse that
 * slides in, a full hand, a dispenser that has just given, and the countdown. The fixtures start
 * free play in SetUp; the last test loads the scene itself, since it must act before the game
 * starts.
 */
#include "common/GameState.h"

#include <gtest/gtest.h>

#include "common/PrefKeys.h"
#include "kitchen/ProductMover.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Collider.h"
#include "platform/input/Physics.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "serving/PlateController.h"
#include "tests/support/GameScene.h"

namespace {
// A spot on the counter, left of the first plate, where a press hits nothing.
const Vector3 kEmptyCounter{-2.9f, -2.0f, 0};

// Projects the point to the screen and casts the camera's ray back through it, so whatever lies in
// front of or behind the point counts as a hit too.
bool HitsNothing(Vector3 world) {
    Camera* cam = Camera::main();
    Vector3 s = cam->WorldToScreenPoint(world);
    RaycastHit hit;
    return !Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit);
}

int CountNamed(const std::string& name) {
    int n = 0;
    for (GameObject* o : World::Current().AllObjects())
        if (o->name() == name && !o->IsDestroyed() && !o->IsTemplate()) ++n;
    return n;
}

// `colliderOn` does triple duty: it is also the expected `needsProcess` and picks "Raw" or "Ready"
// for the test's name.
struct TakenCase {
    int id;
    const char* name;
    const char* tag;
    bool colliderOn;
    Vector3 scale;
};

// One ingredient that can go straight to a plate and one that must be cooked first; only the raw
// one keeps its collider on in hand.
const TakenCase kTaken[] = {
    {1, "Ingredient-Type-01", "deliveryQueueItem", false, {0.085f, 0.01f, 0.05f}},
    {2, "Ingredient-Type-02-RAW", "rawIngredient", true, {0.085f, 0.01f, 0.06f}},
};

// The bool is true for touch, so two pointers and two ingredients give four runs.
class TakingAnIngredient : public testing::TestWithParam<std::tuple<bool, TakenCase>> {
protected:
    void SetUp() override {
        h.UseTouch(std::get<0>(GetParam()));
        h.StartFreePlay();
    }
    GameScene h;
};

TEST_P(TakingAnIngredient, PutsOneInHandThatFollowsThePointer) {
    const TakenCase& c = std::get<1>(GetParam());
    h.Press(h.PositionOf(h.DispenserName(c.id)));
    GameObject* item = h.IngredientInHand();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), c.name);
    EXPECT_EQ(item->tag(), c.tag);
    EXPECT_EQ(item->GetComponent<Collider>()->enabled, c.colliderOn);
    auto* mover = item->GetComponent<ProductMover>();
    EXPECT_EQ(mover->factoryID, c.id);
    EXPECT_EQ(mover->needsProcess, c.colliderOn);
    EXPECT_EQ(item->transform().localScale, c.scale);
    EXPECT_TRUE(Session().hand.itemIsInHand());
    EXPECT_EQ(h.TimesPlayed(5), 1);

    // Carried: lifted above the pointer, in front of the counter, half as big again.
    const Vector3 pointer{0.6f, 0.2f, 0};
    h.MoveTo(pointer);
    Vector3 at = item->transform().position();
    EXPECT_NEAR(at.x, pointer.x, 0.01f);
    EXPECT_NEAR(at.y, pointer.y + GameScene::kIngredientLift, 0.01f);
    EXPECT_EQ(at.z, -0.5f);
    // The growth shows only once the item is carried: the scale checked right after the press is
    // still the plain one, and 0.085 then becomes 0.1275.
    EXPECT_NEAR(item->transform().localScale.x, c.scale.x * 1.5f, 1e-6f);
    EXPECT_NEAR(item->transform().localScale.y, c.scale.y * 1.5f, 1e-6f);

    // Let go far from every plate and from the grill: it is gone, and the hand is free.
    Ref<GameObject> kept(item);
    // From here on only `kept` may be asked: a Ref turns false when its object is destroyed, while
    // `item` would be left dangling.
    h.Release();
    h.Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Session().hand.itemIsInHand());
}

// GoogleTest finds this by the argument's type when it prints the tuple; without it a failure
// would show the struct as raw bytes.
void PrintTo(const TakenCase& c, std::ostream* out) { *out << c.name << " (ingredient " << c.id << ")"; }

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, TakingAnIngredient,
                         testing::Combine(testing::Bool(), testing::ValuesIn(kTaken)),
                         [](const testing::TestParamInfo<std::tuple<bool, TakenCase>>& info) {
                             // Gives names such as "TouchRaw". They must be unique within the
                             // suite, so a second raw or ready row in kTaken would need a finer
                             // name.
                             return std::string(std::get<0>(info.param) ? "Touch" : "Mouse") +
                                    (std::get<1>(info.param).colliderOn ? "Raw" : "Ready");
                         });

class DispenserTest : public testing::Test {
protected:
    void SetUp() override { h.StartFreePlay(); }
    GameScene h;
};

TEST_F(DispenserTest, AFingerSlidingFromEmptySpaceOntoADispenserTakesFromIt) {
    ASSERT_TRUE(HitsNothing(kEmptyCounter)) << "the test needs an empty spot on the counter";
    h.UseTouch(true);
    h.Press(kEmptyCounter);
    EXPECT_EQ(h.IngredientInHand(), nullptr);
    h.MoveTo(h.PositionOf(h.DispenserName(3)));
    GameObject* item = h.IngredientInHand();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->name(), "Ingredient-Type-03");
    h.Release();
}

// The same slide as above but without UseTouch(true); a mouse must be pressed on the dispenser
// itself.
TEST_F(DispenserTest, AMouseSlidingOntoADispenserTakesNothing) {
    h.Press(kEmptyCounter);
    h.MoveTo(h.PositionOf(h.DispenserName(3)));
    EXPECT_EQ(h.IngredientInHand(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
    h.Release();
}

TEST_F(DispenserTest, ACarriedIngredientBlocksEveryOtherPick) {
    // An empty plate would prove little here, so it gets an item first.
    h.PutOnPlate(5, "serverPlate-2");
    ASSERT_EQ(h.Plate("serverPlate-2")->deliveryQueueItems, 1);
    const Vector3 platePlace = h.PositionOf("serverPlate-2");

    h.UseTouch(true);
    h.Press(h.PositionOf(h.DispenserName(1)));
    ASSERT_NE(h.IngredientInHand(), nullptr);
    // Over another dispenser and over a plate that could be carried: nothing more is taken.
    h.MoveTo(h.PositionOf(h.DispenserName(3)));
    h.MoveTo(h.PositionOf(h.DispenserName(4)));
    // Stays on the plate, which reaches at least 0.35 from its middle, yet off its centre, so a
    // plate that followed the pointer would show a changed position.
    h.MoveTo(platePlace + Vector3{0.3f, 0, 0});
    EXPECT_EQ(CountNamed("Ingredient-Type-03"), 0);
    EXPECT_EQ(CountNamed("Ingredient-Type-04"), 0);
    EXPECT_FALSE(h.Plate("serverPlate-2")->isReadyToServe);
    EXPECT_EQ(h.PositionOf("serverPlate-2"), platePlace);
    h.Release();
}

TEST_F(DispenserTest, ReArmsOnlyAQuarterOfASecondOfGameTimeAfterGiving) {
    const Vector3 dispenser = h.PositionOf(h.DispenserName(1));
    h.Tap(dispenser);  // taken and dropped at once
    ASSERT_EQ(h.TimesPlayed(5), 1);

    h.Press(dispenser);  // 2 frames after the first press
    EXPECT_EQ(h.IngredientInHand(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
    h.Release();

    // A paused game holds the re-arm.
    Time::SetTimeScale(0);
    // These frames add no game time, so the tap that follows still falls within the quarter
    // second. Tap lets go again at once, which is why the sound count, not the hand, tells whether
    // anything was given.
    h.Seconds(1);
    Time::SetTimeScale(1);
    h.Tap(dispenser);
    EXPECT_EQ(h.TimesPlayed(5), 1);

    h.Seconds(0.25f);
    h.Press(dispenser);
    EXPECT_NE(h.IngredientInHand(), nullptr);
    EXPECT_EQ(h.TimesPlayed(5), 2);
    h.Release();
}

// A finger covers about 0.4 units of the screen: every dispenser and plate is
// at least 0.7 across, on screen, and nothing lies in front of its middle.
TEST_F(DispenserTest, EveryDispenserAndPlateIsEasyToHitWithAFinger) {
    std::vector<std::string> names;
    for (int id = 1; id <= 10; ++id) names.push_back(h.DispenserName(id));
    for (int n = 1; n <= 3; ++n) names.push_back("serverPlate-" + std::to_string(n));
    Camera* cam = Camera::main();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameObject* o = h.Find(name);
        ASSERT_NE(o, nullptr);
        Collider* collider = o->GetComponent<Collider>();
        ASSERT_NE(collider, nullptr);
        Bounds b = collider->WorldBounds();
        EXPECT_GE(b.max.x - b.min.x, 0.7f);
        EXPECT_GE(b.max.y - b.min.y, 0.7f);
        Vector3 s = cam->WorldToScreenPoint(o->transform().position());
        EXPECT_GE(s.x, 0);
        EXPECT_LE(s.x, h.world().ScreenWidth());
        EXPECT_GE(s.y, 0);
        EXPECT_LE(s.y, h.world().ScreenHeight());
        // The middle and two opposite points 0.3 out, just inside the 0.35 that half of 0.7
        // allows. The ray must meet the object itself first, so an overlapping neighbour fails the
        // test.
        for (Vector3 off : {Vector3{0, 0, 0}, Vector3{0.3f, 0.3f, 0}, Vector3{-0.3f, -0.3f, 0}}) {
            Vector3 p = cam->WorldToScreenPoint(o->transform().position() + off);
            RaycastHit hit;
            ASSERT_TRUE(Physics::Raycast(cam->ScreenPointToRay({p.x, p.y}), hit));
            EXPECT_EQ(hit.gameObject.Get(), o);
        }
    }
}

TEST(DispenserBeforeTheStart, GivesNothingDuringTheCountdown) {
    GameScene h;
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    h.Load("Game");
    // One second is well within the 4.5 s start delay; the assertion after it keeps the test from
    // going on in a game that has already started.
    h.Seconds(1);
    ASSERT_FALSE(Session().gameIsStarted);
    h.Press(h.PositionOf(h.DispenserName(1)));
    EXPECT_EQ(h.IngredientInHand(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
    h.Release();
}

}  // namespace
