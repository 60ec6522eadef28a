// How near carried coffee beans must come to the coffee maker: closer than
// 1.75, never at 1.75 itself, both for the machine's grey "within reach" tint
// and for the beans to go in and brew. The beans are held still and the machine
// is placed at the exact distance of each case.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Renderer.h"
#include "serving/CoffeeMakerController.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/ExactDistance.h"
#include "tests/support/GameScene.h"

namespace {
constexpr float kMachineReach = 1.75f;
// An open spot of the dining room, away from the seats and the counter.
const Vector3 kHeldAt{0, 0.6f, 0};

struct BeansCase {
    const char* what;
    float distance;
    bool inReach;
};
void PrintTo(const BeansCase& c, std::ostream* os) { *os << c.what << ", " << c.distance; }

class BeansReach : public testing::TestWithParam<BeansCase> {
protected:
    GameScene h;
};
}  // namespace

TEST_P(BeansReach, OnlyCloserBeansGreyTheMachineAndGoIn) {
    const BeansCase& c = GetParam();
    h.StartFreePlay();
    drink_station::EmptyRestaurant(h);
    h.Press(h.PositionOf(drink_station::DispenserName(drink_station::kCoffee)));
    h.MoveTo(kHeldAt, 12);
    GameObject* beans = drink_station::NewestDrink();
    ASSERT_NE(beans, nullptr);
    GameObject* machine = h.Find("CoffeeMaker");
    reach_test::PlaceAt(machine->transform(), beans->transform().position(), c.distance);
    h.Frames(2);
    const Color tint = machine->GetComponent<Renderer>()->material.color;
    EXPECT_EQ(tint, c.inReach ? (Color{0.5f, 0.5f, 0.5f, 1}) : (Color{1, 1, 1, 1}));

    h.Release();
    h.Frames(1);
    EXPECT_EQ(drink_station::DrinkInMachine() != nullptr, c.inReach);
    EXPECT_EQ(drink_station::Machine()->isEmpty, !c.inReach);
}

INSTANTIATE_TEST_SUITE_P(Distances, BeansReach,
                         testing::Values(BeansCase{"AtReach", kMachineReach, false},
                                         BeansCase{"JustInside", kMachineReach - 0.001f, true}),
                         [](const testing::TestParamInfo<BeansCase>& info) { return info.param.what; });
