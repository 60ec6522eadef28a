// Who takes what the player lets go: a plate, a drink or a candy goes only to a
// customer seated and waiting for that kind of thing (not one walking in, not
// one leaving, not one already served it), and of two within reach, to the one
// nearer to where it was let go, whichever of them the tag search finds first.
// Played on the real "Game" scene with customers of the test's own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/Templates.h"
#include "serving/PlateController.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
using log_lines::HasLine;

enum class Thing { Plate, Drink, Candy };
const char* NameOf(Thing t) { return t == Thing::Plate ? "Plate" : t == Thing::Drink ? "Drink" : "Candy"; }

// The two middle seats of the counter, and the last one, which a customer
// walking in to it reaches by passing the other two.
const Vector3 kLeftSeat{-0.73f, 2.6f, 0.2f};
const Vector3 kRightSeat{0.73f, 2.6f, 0.2f};
const Vector3 kLastSeat{2.2f, 2.6f, 0.2f};
constexpr int kLeftSeatIndex = 1, kRightSeatIndex = 2, kLastSeatIndex = 3;
constexpr int kCola = 1;

using Order = std::function<void(CustomerController&)>;

// A dish and nothing else.
void WantsADish(CustomerController& c) {
    c.order.askingSideRequestChance = 0;
    c.order.sideReqWithNoMainOrderChance = 0;
}
// A dish and a cola.
void WantsADishAndACola(CustomerController& c) {
    c.order.askingSideRequestChance = 1;
    c.order.sideReqWithNoMainOrderChance = 0;
    c.order.availableSideReqs = {Templates::Get("SideRequest-Type-01")};
}
// A cola and no dish.
void WantsOnlyACola(CustomerController& c) {
    WantsADishAndACola(c);
    c.order.sideReqWithNoMainOrderChance = 1;
}

class HandOverChoiceFixture : public testing::Test {
protected:
    void StartGame() {
        Prefs::SetInt(PrefKeys::kAvailableCandy, 5);
        h.StartFreePlay();
        drink_station::EmptyRestaurant(h);
    }

    CustomerController* Coming(Vector3 seat, int seatIndex, const Order& order) {
        return h.SpawnCustomer("Customer-Ann", seat, seatIndex, order);
    }

    CustomerController* Seated(Vector3 seat, int seatIndex, const Order& order) {
        CustomerController* c = Coming(seat, seatIndex, order);
        for (int i = 0; i < 600 && !c->isOnSeat; ++i) h.Frames(1);
        EXPECT_TRUE(c->isOnSeat) << "the customer did not sit down";
        return c;
    }

    // Takes the thing (a plate holding ingredient 1 alone, which is nobody's
    // dish, so that whoever gets it refuses it; a cola; a candy) and holds it
    // over `spot`.
    void TakeAndHold(Thing thing, Vector3 spot) {
        const Vector3 at{spot.x, spot.y, 0};
        switch (thing) {
            case Thing::Plate:
                h.PutOnPlate(1, "serverPlate-1");
                h.Press(h.PositionOf("serverPlate-1"));
                h.MoveTo(at, 12);
                break;
            case Thing::Drink:
                h.Press(h.PositionOf(drink_station::DispenserName(kCola)));
                h.MoveTo(drink_station::PointerFor(at), 12);
                break;
            case Thing::Candy:
                h.Press(h.PositionOf("CandyController"));
                h.MoveTo(at, 12);
                break;
        }
    }

    // What the customer's reach test of the last frame says of the thing held.
    static bool InReach(Thing thing, CustomerController* c) {
        switch (thing) {
            case Thing::Plate: return c->reach.isCloseEnoughToDelivery;
            case Thing::Drink: return c->reach.isCloseEnoughToSideRequest;
            case Thing::Candy: return c->reach.isCloseEnoughToCandy;
        }
        return false;
    }

    static bool Received(Thing thing, CustomerController* c) {
        const std::string name = c->gameObject()->name();
        switch (thing) {
            case Thing::Plate: return c->patience.moodIndex == 3 && c->isLeaving;
            case Thing::Drink: return Log::Contains(name + " received a side-request");
            case Thing::Candy: return HasLine(name + " received a candy!");
        }
        return false;
    }

    GameScene h;
};

// --- Who may receive ----------------------------------------------------------

enum class State { Waiting, WalkingIn, Leaving, DishServed, DrinkServed, OnlyADrink, NoDrink };

struct WhoCase {
    const char* what;
    Thing thing;
    State state;
    bool received;
};
void PrintTo(const WhoCase& c, std::ostream* os) { *os << c.what; }

class WhoMayReceive : public HandOverChoiceFixture, public testing::WithParamInterface<WhoCase> {};

TEST_P(WhoMayReceive, OnlyASeatedCustomerWaitingForThatKindOfThing) {
    const WhoCase& c = GetParam();
    StartGame();
    const Order order = c.state == State::OnlyADrink ? Order(WantsOnlyACola)
                        : c.state == State::NoDrink  ? Order(WantsADish)
                                                     : Order(WantsADishAndACola);
    CustomerController* customer = c.state == State::WalkingIn ? Coming(kLastSeat, kLastSeatIndex, order)
                                                               : Seated(kLeftSeat, kLeftSeatIndex, order);
    if (c.state == State::DishServed) customer->order.mainOrderIsFulfilled = true;
    if (c.state == State::DrinkServed) customer->order.sideRequestIsFulfilled = true;
    if (c.state == State::Leaving) customer->StartRoutine(customer->leave());

    TakeAndHold(c.thing, kLeftSeat);
    if (c.state == State::WalkingIn) {
        // Let go as the walker passes the spot, within reach of what is held.
        for (int i = 0; i < 600 && customer->transform().position().x < kLeftSeat.x; ++i) h.Frames(1);
        ASSERT_LT(std::fabs(customer->transform().position().x - kLeftSeat.x), 0.2f);
        ASSERT_FALSE(customer->isOnSeat);
    }
    Log::Clear();
    h.Release();
    h.Frames(1);

    EXPECT_EQ(Received(c.thing, customer), c.received);
    if (c.thing == Thing::Plate) {
        EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, c.received ? 0 : 1)
            << "a plate nobody takes comes back with its dish";
    }
    if (c.thing == Thing::Candy) {
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), c.received ? 4 : 5) << "only a candy taken is used up";
    }
    if (!c.received && c.state != State::Leaving) { EXPECT_FALSE(customer->isLeaving) << "nothing is refused"; }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhoMayReceive,
    testing::Values(WhoCase{"PlateToACustomerWaitingForItsDish", Thing::Plate, State::Waiting, true},
                    WhoCase{"PlateToACustomerWalkingIn", Thing::Plate, State::WalkingIn, false},
                    WhoCase{"PlateToALeavingCustomer", Thing::Plate, State::Leaving, false},
                    WhoCase{"PlateToACustomerWhoseDishIsServed", Thing::Plate, State::DishServed, false},
                    WhoCase{"PlateToACustomerWhoWantsOnlyADrink", Thing::Plate, State::OnlyADrink, false},
                    WhoCase{"DrinkToACustomerWaitingForItsDrink", Thing::Drink, State::Waiting, true},
                    WhoCase{"DrinkToACustomerWhoseDishIsServed", Thing::Drink, State::DishServed, true},
                    WhoCase{"DrinkToACustomerWalkingIn", Thing::Drink, State::WalkingIn, false},
                    WhoCase{"DrinkToACustomerWhoseDrinkIsServed", Thing::Drink, State::DrinkServed, false},
                    WhoCase{"DrinkToACustomerWhoOrderedNone", Thing::Drink, State::NoDrink, false},
                    WhoCase{"CandyToAWaitingCustomer", Thing::Candy, State::Waiting, true},
                    WhoCase{"CandyToACustomerWalkingIn", Thing::Candy, State::WalkingIn, false},
                    WhoCase{"CandyToALeavingCustomer", Thing::Candy, State::Leaving, false}),
    [](const testing::TestParamInfo<WhoCase>& info) { return info.param.what; });

// --- Of two within reach, the nearer ---------------------------------------------

struct NearerCase {
    Thing thing;
    bool nearerFoundFirst;  // the nearer customer comes first in the tag search
};
std::string NameOf(const NearerCase& c) {
    return std::string(NameOf(c.thing)) + (c.nearerFoundFirst ? "NearerFoundFirst" : "NearerFoundLast");
}
void PrintTo(const NearerCase& c, std::ostream* os) { *os << NameOf(c); }

class NearerReceives : public HandOverChoiceFixture, public testing::WithParamInterface<NearerCase> {};

TEST_P(NearerReceives, OfTwoWithinReachTheOneNearerToWhereItIsLetGo) {
    const NearerCase& c = GetParam();
    StartGame();
    CustomerController* first = Coming(kLeftSeat, kLeftSeatIndex, WantsADishAndACola);
    CustomerController* last = Coming(kRightSeat, kRightSeatIndex, WantsADishAndACola);
    for (int i = 0; i < 600 && !(first->isOnSeat && last->isOnSeat); ++i) h.Frames(1);
    ASSERT_TRUE(first->isOnSeat && last->isOnSeat);

    // Halfway between the two, a little to the side of the nearer one.
    CustomerController* nearer = c.nearerFoundFirst ? first : last;
    CustomerController* farther = c.nearerFoundFirst ? last : first;
    const Vector3 a = nearer->transform().position(), b = farther->transform().position();
    const float toNearer = a.x < b.x ? -0.05f : 0.05f;
    TakeAndHold(c.thing, {(a.x + b.x) / 2 + toNearer, (a.y + b.y) / 2, 0});
    ASSERT_TRUE(InReach(c.thing, nearer));
    ASSERT_TRUE(InReach(c.thing, farther)) << "both are within reach";
    Log::Clear();
    h.Release();
    h.Frames(1);

    EXPECT_TRUE(Received(c.thing, nearer));
    EXPECT_FALSE(Received(c.thing, farther));
}

INSTANTIATE_TEST_SUITE_P(Cases, NearerReceives,
                         testing::Values(NearerCase{Thing::Plate, true}, NearerCase{Thing::Plate, false},
                                         NearerCase{Thing::Drink, true}, NearerCase{Thing::Drink, false},
                                         NearerCase{Thing::Candy, true}, NearerCase{Thing::Candy, false}),
                         [](const testing::TestParamInfo<NearerCase>& info) { return NameOf(info.param); });

}  // namespace
