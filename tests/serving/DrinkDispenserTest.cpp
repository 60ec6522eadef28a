// The drink dispensers of the real "Game" scene, pressed as a player would:
// what a press puts in the hand, the second of rest after it, and the presses
// that take nothing.
#include <gtest/gtest.h>

#include "common/GameState.h"
#include "platform/input/Collider.h"
#include "serving/SideRequestMover.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/GameScene.h"

using namespace drink_station;

namespace {
constexpr int kTakenSfx = 5;

struct DrinkCase {
    const char* what;
    bool touch;
    int id;
    const char* name;
    const char* tag;
    bool deliverable;  // ready to be served as it is
};

class DrinkTaken : public testing::TestWithParam<DrinkCase> {
protected:
    GameScene h;
};
}  // namespace

TEST_P(DrinkTaken, FromItsDispenserInTheHand) {
    const DrinkCase& c = GetParam();
    h.UseTouch(c.touch);
    h.StartFreePlay();
    EmptyRestaurant(h);
    const Vector3 dispenser = h.PositionOf(DispenserName(c.id));
    const Vector3 pointer{dispenser.x + 0.3f, dispenser.y - 1.2f, 0};

    h.Press(dispenser);
    h.MoveTo(pointer);
    ASSERT_EQ(Drinks().size(), 1u);
    GameObject* drink = Drinks().front();
    EXPECT_EQ(drink->name(), c.name);
    EXPECT_EQ(drink->tag(), c.tag);
    EXPECT_EQ(drink->GetComponent<SideRequestMover>()->sideReqID, c.id);
    EXPECT_EQ(drink->GetComponent<SideRequestMover>()->needsProcess, !c.deliverable);
    EXPECT_EQ(drink->GetComponent<Collider>()->enabled, !c.deliverable) << "only raw drinks are picked again";
    EXPECT_EQ(Session().hand.canDeliverSideRequest(), c.deliverable);
    EXPECT_TRUE(Session().hand.itemIsInHand());
    EXPECT_EQ(h.TimesPlayed(kTakenSfx), 1);
    // It follows the pointer at the template's size, lifted above it.
    EXPECT_NEAR(drink->transform().position().x, pointer.x, 0.01f);
    EXPECT_NEAR(drink->transform().position().y, pointer.y + kDrinkLift, 0.01f);
    EXPECT_EQ(drink->transform().position().z, -0.5f);
    EXPECT_FLOAT_EQ(drink->transform().localScale.x, 0.7f);

    // Let go with nobody to take it: used up, and nobody looks for it any more.
    Ref<GameObject> kept(drink);
    h.Release();
    h.Frames(1);
    EXPECT_FALSE(kept);
    EXPECT_FALSE(Session().hand.canDeliverSideRequest());
    EXPECT_FALSE(Session().hand.itemIsInHand());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DrinkTaken,
    testing::Values(DrinkCase{"ColaByMouse", false, 1, "SideRequest-Type-01", "deliverySideRequest", true},
                    DrinkCase{"JuiceByTouch", true, 2, "SideRequest-Type-02", "deliverySideRequest", true},
                    DrinkCase{"MilkByMouse", false, 3, "SideRequest-Type-03", "deliverySideRequest", true},
                    DrinkCase{"BeansByMouse", false, 4, "SideRequest-Type-04-RAW", "rawSideRequest", false},
                    DrinkCase{"BeansByTouch", true, 4, "SideRequest-Type-04-RAW", "rawSideRequest", false}),
    [](const testing::TestParamInfo<DrinkCase>& info) { return std::string(info.param.what); });

namespace {
class DrinkDispenserTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override { h.UseTouch(GetParam()); }

    // Presses the cola dispenser and says whether a drink came into the hand.
    bool PressGivesADrink() {
        const size_t before = Drinks().size();
        h.Press(h.PositionOf(DispenserName(1)));
        const bool given = Drinks().size() > before;
        h.Release();
        h.Frames(1);
        return given;
    }

    GameScene h;
};
}  // namespace

TEST_P(DrinkDispenserTest, RestsForOneSecondOfGameTimeAfterADrink) {
    h.StartFreePlay();
    EmptyRestaurant(h);
    ASSERT_TRUE(PressGivesADrink());
    // The hand is free again, yet the dispenser still rests...
    h.Seconds(0.8f);
    EXPECT_FALSE(PressGivesADrink());
    // ...and a paused game does not shorten the rest.
    h.Click("Button-Pause");
    h.Seconds(1);
    h.Click("Button-Unpause");
    EXPECT_FALSE(Session().hand.itemIsInHand());
    h.Seconds(0.05f);
    EXPECT_FALSE(PressGivesADrink());
    h.Seconds(0.1f);
    EXPECT_TRUE(PressGivesADrink());
}

TEST_P(DrinkDispenserTest, GivesNothingDuringTheCountdown) {
    h.AddAudioPlayers();
    h.Load("Game");
    h.Seconds(2);
    ASSERT_FALSE(Session().gameIsStarted);
    EXPECT_FALSE(PressGivesADrink());
    EXPECT_FALSE(Session().hand.itemIsInHand());
    EXPECT_EQ(h.TimesPlayed(kTakenSfx), 0);
}

TEST_P(DrinkDispenserTest, GivesNothingOnceTheGameIsOver) {
    h.StartFreePlay();
    Session().gameIsFinished = true;
    EXPECT_FALSE(PressGivesADrink());
    EXPECT_EQ(h.TimesPlayed(kTakenSfx), 0);
}

TEST_P(DrinkDispenserTest, GivesNothingWhileSomethingIsInHand) {
    h.StartFreePlay();
    EmptyRestaurant(h);
    // An ingredient carried over the dispenser: with a finger every move tries a
    // pick, and the dispenser is hit, but the hand is full.
    h.Press(h.PositionOf(GameScene::DispenserName(1)));
    h.MoveTo(h.PositionOf(DispenserName(1)), 12);
    h.MoveTo(h.PositionOf(DispenserName(2)), 12);
    EXPECT_TRUE(Drinks().empty());
    EXPECT_FALSE(Session().hand.canDeliverSideRequest());
    h.Release();
    h.Seconds(0.5f);
    EXPECT_TRUE(PressGivesADrink()) << "with the hand free again it gives";
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, DrinkDispenserTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Mouse"; });
