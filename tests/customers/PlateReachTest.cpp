// How near a carried plate must come to a customer to be handed over: closer
// than 1.1 to the customer or to its request bubble, never at 1.1 itself.
// Played on the real "Game" scene: the plate is carried by the pointer and held
// still while the customer is placed at the distance of each case.
#include <gtest/gtest.h>
#include <ostream>

#include <string>

#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "serving/PlateController.h"
#include "tests/support/ExactDistance.h"
#include "tests/support/GameScene.h"

namespace {
constexpr float kReach = 1.1f;
// An open spot of the dining room, away from the seats and the counter.
const Vector3 kHeldAt{0, 0.6f, 0};

struct ReachCase {
    const char* what;
    bool measureFromBubble;  // else from the customer itself
    float distance;
    bool handedOver;
};
void PrintTo(const ReachCase& c, std::ostream* os) { *os << c.what << ", " << c.distance; }

class PlateReach : public testing::TestWithParam<ReachCase> {
protected:
    GameScene h;
};

TEST_P(PlateReach, OnlyACloserPlateIsHandedOver) {
    const ReachCase& c = GetParam();
    h.StartFreePlay();
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    ASSERT_FALSE(seated.empty());
    CustomerController* customer = seated.front();
    h.PutOnPlate(5, "serverPlate-1");
    h.Press(h.PositionOf("serverPlate-1"));
    h.MoveTo(kHeldAt, 12);
    const Vector3 plate = h.PositionOf("serverPlate-1");

    // The other point is placed far off: straight above the measured one.
    Transform& body = customer->transform();
    Transform& bubble = customer->order.requestBubble->transform();
    if (c.measureFromBubble) {
        reach_test::PlaceAt(bubble, plate, c.distance);
        ASSERT_GT(Vector3::Distance(body.position(), plate), 1.2f);
    } else {
        reach_test::PlaceAt(body, plate, c.distance);
        ASSERT_GT(Vector3::Distance(bubble.position(), plate), 1.2f);
    }
    h.Frames(2);
    EXPECT_EQ(customer->reach.isCloseEnoughToDelivery, c.handedOver);
    const Color tint = customer->patience.customerBody->GetComponent<Renderer>()->material.color;
    EXPECT_EQ(tint.r, c.handedOver ? 0.5f : 1.0f) << "the customer is greyed only within reach";

    Log::Clear();
    h.Release();
    EXPECT_EQ(Log::Contains("Order is"), c.handedOver);
    EXPECT_EQ(customer->isLeaving, c.handedOver) << "ingredient 5 alone is a wrong dish: handed over, it is refused";
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, c.handedOver ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Distances, PlateReach,
                         testing::Values(ReachCase{"CustomerAtReach", false, kReach, false},
                                         ReachCase{"CustomerJustInside", false, kReach - 0.001f, true},
                                         ReachCase{"BubbleAtReach", true, kReach, false},
                                         ReachCase{"BubbleJustInside", true, kReach - 0.001f, true}),
                         [](const testing::TestParamInfo<ReachCase>& info) { return info.param.what; });

}  // namespace
