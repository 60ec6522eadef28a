#pragma once
// A drink dispenser.
//
// What is here: only the class-wide flag customers read, set while a drink that
// is ready to be served is in the player's hand. The dispenser itself (pressing
// it to take a drink, raw drinks for the coffee maker) comes with the drinks
// work, which also sets and clears this flag.
#include "platform/core/Behaviour.h"

class SideRequestsController : public Behaviour {
public:
    inline static bool canDeliverSideRequest = false;
};
