#pragma once
// The candy dispenser.
//
// The dispenser itself (the candy stock, taking a candy, handing it to a
// customer) comes with the candy work, which also sets and clears the session's
// canDeliverCandy while a candy is in the player's hand.
#include "platform/core/Behaviour.h"

class CandyController : public Behaviour {
public:
};
