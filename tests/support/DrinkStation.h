#pragma once
// The drink station of the real "Game" scene played in a test: the four drink
// dispensers, the coffee maker, and the drinks on their way. Every move goes
// through the pointer of the GameScene, as a player's would.
#include <string>
#include <vector>

#include "tests/support/GameScene.h"

class CoffeeMakerController;
class SideRequestMover;

namespace drink_station {

// The lift of a carried drink above the pointer.
inline constexpr float kDrinkLift = 0.55f;
inline constexpr int kCoffee = 4;

// "SideRequest-01" ... "SideRequest-04".
std::string DispenserName(int id);
// Where the pointer must be for a carried drink to sit over `spot`.
Vector3 PointerFor(Vector3 spot);

// Every drink in play (in hand, in the machine, on its way), oldest first; not
// the pictures in the customers' bubbles.
std::vector<GameObject*> Drinks();
GameObject* NewestDrink();
CoffeeMakerController* Machine();
// The drink sitting in the coffee maker, or null.
GameObject* DrinkInMachine();

// Drags drink `id` from its dispenser and lets go with the drink over `spot`.
void CarryFromDispenser(GameScene& h, int id, Vector3 spot);
// Drags coffee beans into the coffee maker; returns them (null if they did not stay).
GameObject* PutBeansIn(GameScene& h);
// Lets no more customers in and sends away those there are, so that the
// kitchen has nobody to serve.
void EmptyRestaurant(GameScene& h);

}  // namespace drink_station
