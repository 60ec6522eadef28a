// Where the game controller puts a customer it creates: off the left edge at
// x = -5, at its seat's height, in front of the room, heading for that seat.
#include <gtest/gtest.h>

#include "tests/game/GameSceneHelpers.h"
#include "tests/support/GameHarness.h"

namespace {
using namespace game_test;

TEST(CustomerSpawnTest, ACustomerStartsOffTheLeftEdgeAtItsSeatsHeight) {
    GameHarness h;
    h.Load("Game");
    for (int i = 0; i < 8 * 60 && Customers().empty(); ++i) h.Frames(1);
    ASSERT_EQ(Customers().size(), 1u);
    CustomerController* c = Customers().front();
    const Vector3 seat = Controller()->seatPositions[c->mySeat];
    EXPECT_EQ(c->walk.startingPosition.x, -5);
    EXPECT_EQ(c->walk.startingPosition.y, seat.y);
    EXPECT_EQ(c->walk.startingPosition.z, 0.2f);
    EXPECT_EQ(c->destination.x, seat.x);
    EXPECT_EQ(c->destination.y, seat.y);
    EXPECT_FALSE(Controller()->availableSeatForCustomers[c->mySeat]) << "its seat is taken at once";
}

}  // namespace
