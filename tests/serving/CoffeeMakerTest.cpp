// Brewing coffee on the real "Game" scene: beans dragged from their dispenser
// into the coffee maker, the machine's light and stream while it brews, the
// brewed coffee picked out of it and put back.
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameState.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "serving/CoffeeMakerController.h"
#include "serving/SideRequestMover.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/GameScene.h"

using namespace drink_station;

namespace {
constexpr int kBrewingSfx = 9;

// Kept free of a test parameter so that two suites with different parameter types, bool and
// ReachCase, can share these readers and the scene. The readers are static because they look the
// machine up on each call, so a check after a frame sees the current state.
class MachineFixture : public testing::Test {
protected:
    // The body's tint and the lamp's colour belong to different renderers: the tint answers to
    // beans held near the machine, the lamp to brewing.
    static Color MachineTint() { return GameObject::Find("CoffeeMaker")->GetComponent<Renderer>()->material.color; }
    static Color LampColor() { return Machine()->lightGO->GetComponent<Renderer>()->material.color; }
    static bool Pouring() { return Machine()->pourGO->activeSelf(); }
    // Seconds of the player's time since `frame`, paused or not.
    float RealSince(uint64_t frame) { return static_cast<float>(h.world().frameCount - frame) / 60; }

    GameScene h;
};

// The parameter is true for touch and false for mouse. The input kind is set before free play
// starts.
class CoffeeMakerTest : public MachineFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        h.UseTouch(GetParam());
        h.StartFreePlay();
    }
};

// Null passes through, so a caller that dereferences the result must first assert that the drink
// exists.
SideRequestMover* MoverOf(GameObject* drink) { return drink ? drink->GetComponent<SideRequestMover>() : nullptr; }
}  // namespace

// Brackets the five seconds from both sides on the game clock, with a pause in the middle. A
// second clock, the frame count, runs on through the pause and shows that time spent on the panel
// is left out.
TEST_P(CoffeeMakerTest, BeansBrewForFiveSecondsOfGameTimeAndPausedTimeDoesNotCount) {
    EmptyRestaurant(h);
    // The cup spot lies 0.08 + 0.12 = 0.2 to the right of the machine's position and 0.6 + 0.235 =
    // 0.835 below it.
    const Vector3 cupSpot = h.PositionOf("CoffeeMaker") + Vector3{0.08f + 0.1f * 1.2f, -0.6f - 0.47f * 0.5f, 0};
    GameObject* beans = PutBeansIn(h);
    ASSERT_NE(beans, nullptr) << "the beans did not stay in the machine";
    // Both clocks are read right after the beans go in. The checks at 4.95 and 5.05 s leave 0.05
    // s, three frames, of slack on each side.
    const float brewingFrom = Time::GameTime();
    const uint64_t brewingFrame = h.world().frameCount;
    SideRequestMover* mover = MoverOf(beans);
    EXPECT_TRUE(mover->isProcessing);
    EXPECT_TRUE(Machine()->isOn);
    EXPECT_FALSE(Machine()->isEmpty);
    EXPECT_EQ(h.TimesPlayed(kBrewingSfx), 1);
    EXPECT_NEAR(beans->transform().position().x, cupSpot.x, 1e-4f);
    EXPECT_NEAR(beans->transform().position().y, cupSpot.y, 1e-4f);
    EXPECT_EQ(beans->tag(), "rawSideRequest");
    EXPECT_EQ(mover->shape->material.mainTexture, "glyph:🫘");
    h.Frames(1);  // the machine shows its state on its next tick
    EXPECT_TRUE(Pouring()) << "the stream runs while it brews";
    EXPECT_EQ(LampColor().g, 0.9f);

    // Two seconds on the pause panel, then the rest of the brew.
    h.Seconds(2);
    h.Click("Button-Pause");
    h.Seconds(2);
    h.Click("Button-Unpause");
    while (RealSince(brewingFrame) < 5.5f) h.Frames(1);
    // About 5.5 s have passed for the player but only some 3.5 s in the game, as two were paused.
    // A timer running through the pause would have finished by now.
    EXPECT_FALSE(mover->isProcessed) << "the paused seconds were counted";
    while (Time::GameTime() - brewingFrom < 4.95f) h.Frames(1);
    EXPECT_FALSE(mover->isProcessed) << "brewed after " << Time::GameTime() - brewingFrom << " s of game time";
    while (Time::GameTime() - brewingFrom < 5.05f) h.Frames(1);
    EXPECT_TRUE(mover->isProcessed);
    EXPECT_FALSE(mover->isProcessing);

    // Brewed: coffee to be picked, named still like the beans, and the machine idle but full.
    EXPECT_EQ(beans->tag(), "sideRequest");
    EXPECT_EQ(beans->name(), "SideRequest-Type-04-RAW");
    EXPECT_EQ(mover->shape->material.mainTexture, "glyph:☕");
    EXPECT_FALSE(Machine()->isOn);
    EXPECT_FALSE(Machine()->isEmpty);
    // The machine's flags have already changed, while the lamp and the stream are checked one tick
    // later.
    h.Frames(1);
    EXPECT_FALSE(Pouring());
    EXPECT_EQ(LampColor().g, 0.35f);
    EXPECT_FALSE(mover->target) << "a brewed coffee aims at nothing while it waits";
}

TEST_P(CoffeeMakerTest, SecondBeansOnTheBusyMachineAreThrownAwayAndTheFirstKeepBrewing) {
    EmptyRestaurant(h);
    GameObject* first = PutBeansIn(h);
    ASSERT_NE(first, nullptr);
    // Without this wait the dispenser would give nothing, and the newest drink would still be the
    // first beans.
    h.Seconds(1.1f);  // the dispenser's rest

    h.Press(h.PositionOf(DispenserName(kCoffee)));
    h.MoveTo(PointerFor(h.PositionOf("CoffeeMaker")));
    // A Ref turns false once its object is destroyed, which the check after the release relies on.
    // A raw pointer could not tell.
    Ref<GameObject> second(NewestDrink());
    ASSERT_NE(second.Get(), first);
    h.Release();
    h.Frames(1);

    EXPECT_FALSE(second) << "the busy machine took the second beans";
    EXPECT_EQ(Drinks(), std::vector<GameObject*>{first});
    EXPECT_EQ(DrinkInMachine(), first);
    EXPECT_EQ(MachineTint(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(h.TimesPlayed(kBrewingSfx), 1);
    // 1.1 s plus 4 s, and the frames of the carry, take the first beans past five seconds. Had the
    // second beans restarted the brew, only about four would have counted.
    h.Seconds(4);
    EXPECT_TRUE(MoverOf(first)->isProcessed);
}

// The first two cases, 1.7 and 1.8, close in on the limit of the reach from either side.
struct ReachCase {
    const char* what;
    float distance;  // from the machine to the beans let go, world units
    bool brews;
};

class BeansLetGo : public MachineFixture, public testing::WithParamInterface<ReachCase> {
protected:
    void SetUp() override { h.StartFreePlay(); }
};

TEST_P(BeansLetGo, BrewOnlyWithinTheMachinesReach) {
    const ReachCase& c = GetParam();
    EmptyRestaurant(h);
    const Vector3 machine = h.PositionOf("CoffeeMaker");
    // Carried things sit at depth -0.5, so part of the distance is depth.
    const float depth = machine.z + 0.5f;
    // Solves distance² = across² + depth² for the part within the screen plane. With a depth of
    // 0.5, for example, 1.7 leaves sqrt(2.89 - 0.25), about 1.62. The distance must not be smaller
    // than the depth, or the root is not a number.
    const float across = std::sqrt(c.distance * c.distance - depth * depth);
    CarryFromDispenser(h, kCoffee, machine + Vector3{0, -across, 0});
    // Gives refused beans a frame to disappear before the drinks are counted.
    h.Frames(1);
    EXPECT_EQ(DrinkInMachine() != nullptr, c.brews);
    EXPECT_EQ(Drinks().size(), c.brews ? 1u : 0u);
    EXPECT_EQ(Machine()->isEmpty, !c.brews);
    EXPECT_EQ(h.TimesPlayed(kBrewingSfx), c.brews ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeansLetGo,
                         testing::Values(ReachCase{"JustWithin", 1.7f, true}, ReachCase{"JustOutside", 1.8f, false},
                                         ReachCase{"OnTheFloor", 4.0f, false}),
                         [](const testing::TestParamInfo<ReachCase>& info) { return std::string(info.param.what); });

TEST_P(CoffeeMakerTest, BrewedCoffeeLetGoAwayFromEveryCustomerGoesBackAndCanBeCarriedAgain) {
    // A seated customer is needed here: in an empty restaurant the carried coffee is thrown away
    // instead of going back.
    ASSERT_FALSE(h.WaitForSeatedCustomers(1).empty());
    GameObject* coffee = PutBeansIn(h);
    ASSERT_NE(coffee, nullptr);
    h.Seconds(5.1f);
    ASSERT_TRUE(MoverOf(coffee)->isProcessed);
    const Vector3 home = coffee->transform().position();
    const Vector3 away{0.5f, -2.2f, 0};  // the floor between the grill and the bin

    // The second round shows that the return leaves the coffee pickable and that its resting place
    // does not drift, since both rounds compare with the same home.
    for (int carry = 0; carry < 2; ++carry) {
        SCOPED_TRACE(carry == 0 ? "first carry" : "second carry");
        h.Press(home);
        h.MoveTo(away);
        Vector3 at = coffee->transform().position();
        EXPECT_NEAR(at.x, away.x, 0.01f);
        EXPECT_NEAR(at.y, away.y + kDrinkLift, 0.01f);
        EXPECT_EQ(coffee->tag(), "deliverySideRequest");
        EXPECT_TRUE(Session().hand.canDeliverSideRequest());
        EXPECT_TRUE(Session().hand.itemIsInHand());

        // No frame is run between the release and the checks, so parent, position and tag must all
        // be restored by the release itself.
        h.Release();
        EXPECT_EQ(coffee->transform().parent(), &h.Find("CoffeeMaker")->transform());
        EXPECT_NEAR(coffee->transform().position().x, home.x, 1e-4f);
        EXPECT_NEAR(coffee->transform().position().y, home.y, 1e-4f);
        EXPECT_NEAR(coffee->transform().position().z, home.z, 1e-4f);
        EXPECT_EQ(coffee->tag(), "sideRequest");
        EXPECT_FALSE(Session().hand.canDeliverSideRequest());
        EXPECT_FALSE(Machine()->isEmpty);
        h.Frames(2);
    }
}

TEST_P(CoffeeMakerTest, WithNobodyInTheRestaurantCarriedCoffeeIsThrownAwayAndTheMachineIsFree) {
    EmptyRestaurant(h);
    Ref<GameObject> coffee(PutBeansIn(h));
    ASSERT_TRUE(coffee);
    h.Seconds(5.1f);
    // The same drop point as in the test with a seated customer, so the empty restaurant is what
    // changes the outcome.
    h.Drag(coffee->transform().position(), {0.5f, -2.2f, 0});
    h.Frames(1);
    EXPECT_FALSE(coffee);
    EXPECT_TRUE(Machine()->isEmpty);
    EXPECT_FALSE(Session().hand.canDeliverSideRequest());

    EXPECT_NE(PutBeansIn(h), nullptr) << "the freed machine takes new beans";
    EXPECT_EQ(h.TimesPlayed(kBrewingSfx), 2);
}

TEST_P(CoffeeMakerTest, BeansInHandGreyTheMachineWithinReach) {
    EmptyRestaurant(h);
    const Vector3 machine = h.PositionOf("CoffeeMaker");
    h.Press(h.PositionOf(DispenserName(kCoffee)));
    // One unit below the machine is inside the reach, so the grey must show while the beans are
    // still held. Moving off must then restore white without a release.
    h.MoveTo(PointerFor(machine + Vector3{0, -1, 0}));
    EXPECT_EQ(MachineTint(), (Color{0.5f, 0.5f, 0.5f, 1}));
    h.MoveTo({0.5f, -2.2f, 0});
    EXPECT_EQ(MachineTint(), (Color{1, 1, 1, 1}));
    h.MoveTo(PointerFor(machine));
    h.Release();
    EXPECT_EQ(MachineTint(), (Color{1, 1, 1, 1})) << "the tint goes once the beans are in";
}

// Bool() yields false and true, so each CoffeeMakerTest case runs once by mouse and once by touch.
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, CoffeeMakerTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Mouse"; });
