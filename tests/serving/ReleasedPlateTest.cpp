// A plate is judged from where it is let go, in the frame it is let go: handed
// only to a customer within reach of that spot, thrown away only at the bin.
// Neither a customer's reach from an earlier carry nor the bin's from an
// earlier throw may decide it. Two games a player can play, move by move.
#include <gtest/gtest.h>

#include <string>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "serving/PlateController.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
bool WaitForLog(GameScene& h, const std::string& text, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (Log::Contains(text)) return true;
        h.Frames(1);
    }
    return Log::Contains(text);
}

// A first plate handed over to two customers at once leaves the one that did
// not get it thinking a plate is near; a second plate let go on the counter,
// far from everyone, stays with the player.
TEST(ReleasedPlate, FarFromEveryCustomerIsNotHandedOver) {
    GameScene h(1080, 1800, 10);
    h.StartFreePlay();
    h.Seconds(16 - 4.6f);
    h.Drag(h.PositionOf("Ingredient-04"), {0, -1.75f, 0});
    h.Seconds(0.3f);
    h.Drag(h.PositionOf("serverPlate-2"), {0.025f, 2.3f, 0});
    ASSERT_TRUE(WaitForLog(h, "Order is not correct.", 1)) << "the first plate is handed over and refused";
    h.Seconds(0.5f);
    h.Drag(h.PositionOf("Ingredient-03"), {-1.9f, -1.75f, 0});
    h.Seconds(0.3f);
    ASSERT_EQ(h.Plate("serverPlate-1")->deliveryQueueItemsContent, (std::vector<int>{3}));

    Log::Clear();
    const Vector3 letGo{-2.5f, -1.6f, 0};
    for (CustomerController* c : h.Customers())
        ASSERT_GT(Vector3::Distance(c->transform().position(), letGo), 3) << "the spot is far from everyone";
    h.Drag(h.PositionOf("serverPlate-1"), letGo);
    h.Seconds(0.3f);
    EXPECT_FALSE(Log::Contains("Delivery Items ID")) << "nothing is handed over";
    EXPECT_EQ(log_lines::CountOfLine("Order is not correct."), 0);
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItemsContent, (std::vector<int>{3}));
    EXPECT_EQ(h.ItemsOn(h.Find("serverPlate-1")).size(), 1u);
}

// A plate thrown away starts the bin's rest; a second plate handed to a
// customer right after is paid and not charged as well.
TEST(ReleasedPlate, DeliveredRightAfterAThrowIsNotCharged) {
    GameScene h(1080, 1800, 7);
    h.StartFreePlay();
    ASSERT_TRUE(WaitForLog(h, "would like a Cheese Sandwich", 10));
    h.Seconds(3);
    for (int id : {1, 5, 10}) {
        h.Drag(h.PositionOf(h.DispenserName(id)), {0, -1.75f, 0});
        h.Seconds(0.3f);
    }
    h.Drag(h.PositionOf(h.DispenserName(3)), {1.9f, -1.75f, 0});
    h.Seconds(0.3f);
    ASSERT_EQ(h.Plate("serverPlate-2")->deliveryQueueItemsContent, (std::vector<int>{1, 5, 10}));
    ASSERT_EQ(h.Plate("serverPlate-3")->deliveryQueueItemsContent, (std::vector<int>{3}));

    h.Drag(h.PositionOf("serverPlate-3"), h.PositionOf("TrashBin"));
    ASSERT_EQ(Session().wallet.totalPenalties(), 1) << "the first plate is thrown away";
    std::vector<CustomerController*> customers = h.Customers();
    ASSERT_FALSE(customers.empty());
    h.Drag(h.PositionOf("serverPlate-2"), customers.front()->transform().position());
    h.Seconds(0.5f);
    EXPECT_TRUE(Log::Contains("Order is correct."));
    EXPECT_TRUE(log_lines::HasLine("FinalMoney: 46"));
    EXPECT_EQ(Session().wallet.totalPenalties(), 1);
    EXPECT_EQ(log_lines::CountOfLine("totalPenalties: 2"), 0);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 46) << "the throw took the total below 0, raised back to 0";
}

// The first customer's cheese sandwich is carried to it while the third
// customer walks in behind it, close enough to the plate to be within reach:
// the seated customer who ordered it gets it and pays, the walker gets nothing.
TEST(ReleasedPlate, GoesToTheSeatedCustomerNotToOneWalkingPast) {
    GameScene h(1080, 1800, 7);
    h.StartFreePlay();
    ASSERT_TRUE(WaitForLog(h, "would like a Cheese Sandwich", 10));
    h.Seconds(12);
    for (int id : {1, 5, 10}) {
        h.Drag(h.PositionOf(h.DispenserName(id)), {-1.9f, -1.75f, 0});
        h.Seconds(0.3f);
    }
    ASSERT_EQ(h.Plate("serverPlate-1")->deliveryQueueItemsContent, (std::vector<int>{1, 5, 10}));
    std::vector<CustomerController*> customers = h.Customers();
    ASSERT_FALSE(customers.empty());
    CustomerController* seated = customers.front();
    ASSERT_TRUE(seated->isOnSeat);

    h.Press(h.PositionOf("serverPlate-1"));
    h.MoveTo(seated->transform().position());
    CustomerController* walker = nullptr;
    for (CustomerController* c : h.Customers())
        if (!c->isOnSeat && c->reach.isCloseEnoughToDelivery) walker = c;
    ASSERT_NE(walker, nullptr) << "a customer walking in is within reach of the plate too";
    Ref<GameObject> walkerObject(walker->gameObject());
    h.Release();

    EXPECT_TRUE(log_lines::HasLine("Order is correct."));
    EXPECT_EQ(log_lines::CountOfLine("Order is not correct."), 0);
    EXPECT_TRUE(seated->isLeaving) << "paid, it leaves";
    EXPECT_EQ(seated->patience.moodIndex, 2);
    ASSERT_TRUE(walkerObject);
    EXPECT_FALSE(walker->isLeaving) << "the walker goes on to its seat";
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, 0);
}

}  // namespace
