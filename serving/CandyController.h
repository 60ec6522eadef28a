#pragma once
// The candy dispenser.
//
// What is here: only the class-wide flag customers read, set while a candy is in
// the player's hand. The dispenser itself (the candy stock, taking a candy,
// handing it to a customer) comes with the candy work, which also sets and
// clears this flag.
#include "platform/core/Behaviour.h"

class CandyController : public Behaviour {
public:
    inline static bool canDeliverCandy = false;
};
