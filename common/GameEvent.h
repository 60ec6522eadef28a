#pragma once
// What happened in the kitchen, at the counter or to a customer, as the
// subsystem it happened in tells it. Announced the moment it happens, through
// the session's GameEvents; the tutorial and the feedback listen.
#include <string>

#include "platform/core/Math.h"

enum class GameEventKind {
    // A customer reached its seat. id: its tutorialCustomerID (0 for a customer
    // of career or free play).
    CustomerSeated,
    // The whole order was right and has been paid.
    OrderServed,
    // A wrong dish or drink was handed over; the customer walks off. at: the customer.
    OrderRefused,
    // The patience ran out before the order was served; the customer walks off.
    // at: the customer.
    CustomerLeftUnserved,
    // A ready ingredient from a dispenser landed on a plate. id: ingredient id.
    IngredientPlaced,
    // A raw ingredient was laid on the grill. id: ingredient id.
    PutOnGrill,
    // A cooked ingredient was taken from the grill onto a plate. id: ingredient id.
    CookedItemPlaced,
    // The ingredient on the grill burnt. id: ingredient id; at: the ingredient on the grill.
    Burnt,
    // A burnt ingredient went into the bin (its cost already charged).
    IngredientThrownAway,
    // A plate was handed to a customer, who has judged it. name: the plate's name.
    PlateHandedOver,
    // A plate's content went into the bin (its cost already charged).
    PlateThrownAway,
    // Raw beans were set into the coffee maker. id: drink id.
    BrewingStarted,
    // A ready drink from a dispenser was handed over; the customer has taken it.
    // id: drink id.
    DrinkHandedOver,
    // A brewed drink was let go on a customer, who takes it right after. id: drink id.
    BrewedDrinkHandedOver,
    // A candy was handed over; the customer's patience is full again.
    CandyHandedOver,
};

struct GameEvent {
    GameEventKind kind;
    int id = 0;
    std::string name;
    // Where it happened, in world units, for the kinds that say so above (else zero):
    // the feedback shows its word there.
    Vector3 at{};
};
