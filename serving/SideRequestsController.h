#pragma once
// A drink dispenser.
//
// The dispenser itself (pressing it to take a drink, raw drinks for the coffee
// maker) comes with the drinks work, which also sets and clears the session's
// canDeliverSideRequest while a drink ready to be served is in the player's hand.
#include "platform/core/Behaviour.h"

class SideRequestsController : public Behaviour {
public:
};
