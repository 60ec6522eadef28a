// A raw ingredient on the grill as the player sees it: it cooks about 3 s after
// it is dropped, is kept warm for 5 s of free hands and then burns; the grill's
// lamp tells the stages apart. Played on the real "Game" scene with the pointer.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "common/GameState.h"
#include "kitchen/GrillController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "tests/support/GameScene.h"

namespace {
constexpr int kPatty = 2;
constexpr int kBacon = 7;
constexpr int kEgg = 9;
constexpr float kFrame = 1.0f / 60;
// An open spot of the dining room, away from the seats, plates and the grill.
const Vector3 kOpenSpot{0, 0.6f, 0};

// Steps whole frames until `done` holds; the game time of that frame.
float TimeWhen(GameScene& h, const std::function<bool()>& done, float atMost) {
    for (int frame = 0; frame < static_cast<int>(atMost * 60); ++frame) {
        h.Frames(1);
        if (done()) return Time::GameTime();
    }
    ADD_FAILURE() << "not within " << atMost << " s";
    return Time::GameTime();
}

// Drags raw ingredient `id` onto the grill; the game time of the drop.
float DropOnGrill(GameScene& h, int id) {
    h.Press(h.PositionOf(h.DispenserName(id)));
    h.MoveTo(h.PointerFor(h.PositionOf("Grill")));
    h.Release();
    return Time::GameTime();
}

GameObject* OnGrill(GameScene& h) {
    for (Transform* child : h.Find("Grill")->transform().children())
        if (child->gameObject()->GetComponent<ProductMover>()) return child->gameObject();
    return nullptr;
}

class GrillTest : public testing::Test {
protected:
    void SetUp() override { h.StartFreePlay(); }

    GrillController* Grill() { return h.Find("Grill")->GetComponent<GrillController>(); }
    const Material& Lamp() { return Grill()->lightGO->GetComponent<Renderer>()->material; }
    const Material& LampLook(size_t look) { return Grill()->statusMat.at(look); }

    GameScene h;
};

struct RawCase {
    const char* what;
    int id;
    const char* cookedName;
};
void PrintTo(const RawCase& c, std::ostream* os) { *os << c.what; }

class CookingTimeline : public GrillTest, public testing::WithParamInterface<RawCase> {};

TEST_P(CookingTimeline, CooksAfterThreeSecondsAndBurnsFiveSecondsLater) {
    const RawCase& c = GetParam();
    EXPECT_EQ(Lamp(), LampLook(0));
    const float dropped = DropOnGrill(h, c.id);
    Ref<GameObject> item(OnGrill(h));
    ASSERT_TRUE(item);
    auto* mover = item->GetComponent<ProductMover>();
    const Material raw = mover->shape->material;
    EXPECT_EQ(h.TimesPlayed(10), 1);

    h.Seconds(2.9f);
    EXPECT_FALSE(mover->isProcessed) << "still raw just before 3 s";
    EXPECT_EQ(Lamp(), LampLook(0)) << "cooking shows the idle look";
    EXPECT_TRUE(Grill()->isOn);

    const float cooked = TimeWhen(
        h, [&] { return mover->isProcessed; }, 1);
    EXPECT_GE(cooked - dropped, 3.0f - kFrame / 4);
    EXPECT_LE(cooked - dropped, 3.0f + kFrame * 1.5f);
    EXPECT_EQ(item->tag(), "ingredient");
    EXPECT_EQ(item->name(), c.cookedName);
    EXPECT_FALSE(mover->needsProcess);
    EXPECT_EQ(mover->shape->material, mover->beforeAfterMat.at(1));
    EXPECT_NE(mover->shape->material, raw);
    EXPECT_EQ(h.TimesPlayed(11), 1);
    EXPECT_TRUE(Grill()->isWarm);
    h.Frames(1);
    EXPECT_EQ(Lamp(), LampLook(1));

    const float burnt = TimeWhen(
        h, [&] { return mover->isOverburned; }, 6);
    EXPECT_NEAR(burnt - cooked, 5.0f, kFrame * 1.5f);
    EXPECT_EQ(item->tag(), "overburnedIngredient");
    EXPECT_EQ(mover->shape->material, mover->beforeAfterMat.at(2));
    EXPECT_NE(mover->beforeAfterMat.at(2), mover->beforeAfterMat.at(1)) << "charred looks unlike cooked";
    EXPECT_EQ(h.TimesPlayed(12), 1);
    EXPECT_EQ(mover->target.Get(), h.Find("TrashBin"));
    GrillController* grill = Grill();
    EXPECT_TRUE(grill->isOn);
    EXPECT_FALSE(grill->isEmpty);
    EXPECT_FALSE(grill->isWarm);
    EXPECT_TRUE(grill->isOverburned);
    h.Frames(1);
    EXPECT_EQ(Lamp(), LampLook(2));
}

INSTANTIATE_TEST_SUITE_P(RawIngredients, CookingTimeline,
                         testing::Values(RawCase{"Patty", kPatty, "Ingredient-Type-02"},
                                         RawCase{"Bacon", kBacon, "Ingredient-Type-07"},
                                         RawCase{"Egg", kEgg, "Ingredient-Type-09"}),
                         [](const testing::TestParamInfo<RawCase>& info) { return info.param.what; });

// The three stages read apart on the lamp: dark, amber, red.
TEST_F(GrillTest, TheLampsLooksAreDistinct) {
    ASSERT_EQ(Grill()->statusMat.size(), 3u);
    EXPECT_NE(LampLook(0).color, LampLook(1).color);
    EXPECT_NE(LampLook(1).color, LampLook(2).color);
    EXPECT_NE(LampLook(0).color, LampLook(2).color);
}

struct CarryCase {
    const char* what;
    int heldFrames;  // frames the other ingredient is in hand
};
void PrintTo(const CarryCase& c, std::ostream* os) { *os << c.what << ", " << c.heldFrames << " frames"; }

class KeepWarmPause : public GrillTest, public testing::WithParamInterface<CarryCase> {};

// Whatever is carried while the cooked one waits holds its keep-warm count, for
// exactly the frames it is in hand.
TEST_P(KeepWarmPause, LastsAsLongAsTheCarry) {
    DropOnGrill(h, kPatty);
    Ref<GameObject> item(OnGrill(h));
    ASSERT_TRUE(item);
    auto* mover = item->GetComponent<ProductMover>();
    const float cooked = TimeWhen(
        h, [&] { return mover->isProcessed; }, 4);
    h.Seconds(2);

    // In hand from the press through the last move; the release frame is free.
    h.Press(h.PositionOf(h.DispenserName(1)));
    ASSERT_TRUE(Session().hand.itemIsInHand());
    h.MoveTo(kOpenSpot, GetParam().heldFrames - 1);
    ASSERT_FALSE(mover->isOverburned);
    h.Release();
    ASSERT_FALSE(Session().hand.itemIsInHand());

    const float burnt = TimeWhen(
        h, [&] { return mover->isOverburned; }, 6);
    const float paused = GetParam().heldFrames * kFrame;
    EXPECT_NEAR(burnt - cooked - 5.0f, paused, kFrame * 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Carries, KeepWarmPause,
                         testing::Values(CarryCase{"OneSecond", 60}, CarryCase{"LongerThanTheRest", 240}),
                         [](const testing::TestParamInfo<CarryCase>& info) { return info.param.what; });

// Frames from the one in which a patty is cooked to the one in which it burns,
// with free hands all along, in a game of its own.
int FramesFromCookedToBurnt() {
    GameScene twin;
    twin.StartFreePlay();
    DropOnGrill(twin, kPatty);
    auto* mover = OnGrill(twin)->GetComponent<ProductMover>();
    TimeWhen(
        twin, [&] { return mover->isProcessed; }, 4);
    int frames = 0;
    while (!mover->isOverburned && frames < 400) {
        twin.Frames(1);
        ++frames;
    }
    return frames;
}

// Its time is up in the frame before it would burn; a hand that takes something
// in the very next frame saves it for good.
TEST(GrillDueFrame, TakenUpInTheFrameItWouldBurnItNeverBurns) {
    const int due = FramesFromCookedToBurnt();
    ASSERT_NEAR(due, 300, 2);
    GameScene h;
    h.StartFreePlay();
    DropOnGrill(h, kPatty);
    Ref<GameObject> item(OnGrill(h));
    auto* mover = item->GetComponent<ProductMover>();
    TimeWhen(
        h, [&] { return mover->isProcessed; }, 4);
    h.Frames(due - 1);
    ASSERT_FALSE(mover->isOverburned);
    h.Press(h.PositionOf(h.DispenserName(1)));  // the frame it would burn in
    h.MoveTo(kOpenSpot, 30);
    h.Release();
    h.Seconds(8);
    EXPECT_FALSE(mover->isOverburned);
    EXPECT_TRUE(mover->isProcessed);
    EXPECT_EQ(item->tag(), "ingredient");
    EXPECT_TRUE(h.Find("Grill")->GetComponent<GrillController>()->isWarm);
    EXPECT_EQ(h.TimesPlayed(12), 0);
}

TEST_F(GrillTest, ACookedIngredientOnAPlateNeverBurns) {
    h.PutOnPlate(kPatty, "serverPlate-1");
    std::vector<GameObject*> items = h.ItemsOn(h.Find("serverPlate-1"));
    ASSERT_EQ(items.size(), 1u);
    Ref<GameObject> patty(items.front());
    h.Seconds(8);
    ASSERT_TRUE(patty);
    EXPECT_FALSE(patty->GetComponent<ProductMover>()->isOverburned);
    EXPECT_EQ(patty->tag(), "deliveryQueueItem");
    EXPECT_FALSE(Grill()->isOverburned);
    EXPECT_TRUE(Grill()->isEmpty);
    EXPECT_EQ(h.TimesPlayed(12), 0);
}

TEST_F(GrillTest, ARawIngredientDroppedOnABurntOneIsDestroyed) {
    DropOnGrill(h, kPatty);
    Ref<GameObject> burnt(OnGrill(h));
    auto* mover = burnt->GetComponent<ProductMover>();
    TimeWhen(
        h, [&] { return mover->isOverburned; }, 10);

    h.Press(h.PositionOf(h.DispenserName(kBacon)));
    Ref<GameObject> bacon(h.IngredientInHand());
    ASSERT_TRUE(bacon);
    h.MoveTo(h.PointerFor(h.PositionOf("Grill")));
    h.Release();
    h.Frames(1);
    EXPECT_FALSE(bacon);
    EXPECT_TRUE(burnt);
    EXPECT_EQ(OnGrill(h), burnt.Get());
    EXPECT_TRUE(Grill()->isOverburned);
}

TEST(GrillInTheTutorial, ACookedIngredientWaitsOnTheGrillForever) {
    GameScene h;
    h.StartTutorial();
    ASSERT_EQ(h.WaitForSeatedCustomers(1, 10).size(), 1u);
    ASSERT_NE(h.PutOnGrill(kPatty), nullptr);
    Ref<GameObject> item(OnGrill(h));
    h.Seconds(30);
    ASSERT_TRUE(item);
    auto* mover = item->GetComponent<ProductMover>();
    EXPECT_TRUE(mover->isProcessed);
    EXPECT_FALSE(mover->isOverburned);
    EXPECT_EQ(item->tag(), "ingredient");
    GrillController* grill = h.Find("Grill")->GetComponent<GrillController>();
    EXPECT_TRUE(grill->isWarm);
    EXPECT_FALSE(grill->isOverburned);
}

}  // namespace
