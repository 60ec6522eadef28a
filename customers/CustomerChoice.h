#pragma once
// Who takes what the player lets go. A plate, a drink or a candy goes only to
// a customer seated at the counter and waiting for that kind of thing: not one
// walking in, not one leaving, not one already served it. Of those within
// reach of where it was let go, the nearest takes it. Every carrier asks here.
#include "platform/core/Math.h"

class CustomerController;

// What a carrier hands over.
enum class Handed {
    Dish,   // a plate's delivery queue: for a customer whose dish is not in yet
    Drink,  // for a customer who ordered a drink that is not in yet
    Candy,  // for any customer waiting at its seat
};

class CustomerChoice {
public:
    // The customer who takes `what`, let go at `letGoAt`; null when nobody may.
    // Two exactly as near: the later in tag-search order.
    static CustomerController* Receiver(Handed what, Vector3 letGoAt);

private:
    // Whether `customer` may be handed `what` at all, wherever it is let go.
    static bool IsWaitingFor(const CustomerController& customer, Handed what);
};
