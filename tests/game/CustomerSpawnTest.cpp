// Where the game controller puts a customer it creates: off the left edge at
// x = -5, at its seat's height, in front of the room, heading for that seat.
#include <gtest/gtest.h>

#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "tests/support/GameScene.h"

namespace {
TEST(CustomerSpawnTest, ACustomerStartsOffTheLeftEdgeAtItsSeatsHeight) {
    GameScene h;
    h.Load("Game");
    for (int i = 0; i < 8 * 60 && h.Customers().empty(); ++i) h.Frames(1);
    ASSERT_EQ(h.Customers().size(), 1u);
    CustomerController* c = h.Customers().front();
    const Vector3 seat = h.Controller()->seatPositions[c->mySeat];
    EXPECT_EQ(c->walk.startingPosition.x, -5);
    EXPECT_EQ(c->walk.startingPosition.y, seat.y);
    EXPECT_EQ(c->walk.startingPosition.z, 0.2f);
    EXPECT_EQ(c->destination.x, seat.x);
    EXPECT_EQ(c->destination.y, seat.y);
    EXPECT_FALSE(h.Controller()->availableSeatForCustomers[c->mySeat]) << "its seat is taken at once";
}

}  // namespace
