// Played games announce each outcome once: a refused order, a customer whose
// patience ran out, a patty left to burn and a plate thrown away each give
// exactly one event of their kind, and none of the others'.
#include <gtest/gtest.h>

#include <map>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/World.h"
#include "tests/support/GameScene.h"

namespace {
struct EventCounter : Behaviour {
    std::map<GameEventKind, int> counts;
};

class AnnouncedEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.StartFreePlay();
        counter = GameObject::Create("EventCounter")->AddComponent<EventCounter>();
        Session().events.Listen(counter, [this](const GameEvent& e) { ++counter->counts[e.kind]; });
    }
    int Count(GameEventKind kind) { return counter->counts[kind]; }

    GameScene h;
    EventCounter* counter = nullptr;
};

TEST_F(AnnouncedEventsTest, ARefusedOrderIsAnnouncedOnce) {
    CustomerController* customer = h.WaitForSeatedCustomers(1).at(0);
    GameScene::OrdersOnlyItsDish(customer);
    for (int id : {1, 10, 5}) h.PutOnPlate(id, "serverPlate-1");  // bun, top bun, cheese: no dish
    h.Drag(h.PositionOf("serverPlate-1"), customer->transform().position() + Vector3(0, -0.5f, 0), 12);
    h.Seconds(1);
    ASSERT_TRUE(customer->isLeaving);
    EXPECT_EQ(Count(GameEventKind::OrderRefused), 1);
    EXPECT_EQ(Count(GameEventKind::PlateHandedOver), 1);
    EXPECT_EQ(Count(GameEventKind::OrderServed), 0);
    EXPECT_EQ(Count(GameEventKind::CustomerLeftUnserved), 0);
}

TEST_F(AnnouncedEventsTest, ACustomerWhosePatienceRunsOutIsAnnouncedOnce) {
    Ref<CustomerController> customer = h.WaitForSeatedCustomers(1).at(0);
    customer->patience.currentCustomerPatience = 1;  // under a second's worth left, at 0.02 a frame
    h.Seconds(3);
    ASSERT_TRUE(!customer || customer->isLeaving) << "the customer is still waiting";
    EXPECT_EQ(Count(GameEventKind::CustomerLeftUnserved), 1);
    EXPECT_EQ(Count(GameEventKind::OrderRefused), 0);
}

TEST_F(AnnouncedEventsTest, ABurntPattyIsAnnouncedOnceWithItsIngredient) {
    constexpr int kPatty = 2;
    std::map<GameEventKind, int> ids;
    Session().events.Listen(counter, [&ids](const GameEvent& e) { ids[e.kind] = e.id; });
    ASSERT_TRUE(h.PutOnGrill(kPatty));
    h.Seconds(12);  // cooked after 3 s, burnt a few seconds later, then left lying
    EXPECT_EQ(Count(GameEventKind::PutOnGrill), 1);
    EXPECT_EQ(Count(GameEventKind::Burnt), 1);
    EXPECT_EQ(ids[GameEventKind::Burnt], kPatty);
    EXPECT_EQ(Count(GameEventKind::IngredientThrownAway), 0);
}

TEST_F(AnnouncedEventsTest, APlateThrownAwayIsAnnouncedOnce) {
    for (int id : {1, 4, 3}) h.PutOnPlate(id, "serverPlate-3");
    const Vector3 bin = h.Find("TrashBin")->transform().position();
    h.Drag(h.PositionOf("serverPlate-3"), bin + Vector3{0.3f, 0.2f, 0}, 12);
    h.Seconds(1);
    ASSERT_EQ(Session().wallet.totalPenalties(), 1);
    EXPECT_EQ(Count(GameEventKind::PlateThrownAway), 1);
    EXPECT_EQ(Count(GameEventKind::PlateHandedOver), 0);
    EXPECT_EQ(Count(GameEventKind::IngredientThrownAway), 0);
}
}  // namespace
