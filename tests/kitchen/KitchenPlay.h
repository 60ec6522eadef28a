#pragma once
// Playing the kitchen of the real "Game" scene in a test, through the pointer:
// waiting out the start, taking ingredients from their dispensers, putting them
// on plates or on the grill, and finding what the player is holding.
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"

class CustomerController;
class PlateController;
class ProductMover;

namespace kitchen_play {

// The game harness of these tests; each one starts a fresh run of the game.
class KitchenHarness : public GameHarness {
public:
    using GameHarness::GameHarness;
};

// The lift of a carried ingredient above the pointer.
constexpr float kIngredientLift = 0.55f;

// Loads "Game" as a free-play game and waits until its countdown is over. The
// music and sound-effect players come first, as "Init" would make them.
void StartFreePlay(GameHarness& h);
// Loads "Game" as the tutorial (started at once, no countdown).
void StartTutorial(GameHarness& h);

std::string DispenserName(int id);
// Where the pointer must be for a carried ingredient to sit over `spot`.
Vector3 PointerFor(Vector3 spot);

// The ingredient the player is carrying from a dispenser, or null.
GameObject* IngredientInHand();
// Every ingredient the plate holds, bottom first.
std::vector<GameObject*> ItemsOn(GameObject* plate);
PlateController* Plate(GameHarness& h, const std::string& name);

// Takes ingredient `id` and lets go with the ingredient right over the plate;
// then waits for the dispenser to re-arm. A raw ingredient is cooked on the
// grill on the way (see CookOnGrill).
void PutOnPlate(GameHarness& h, int id, const std::string& plate);
// Drags raw ingredient `id` onto the grill; returns it (null if it did not stay).
GameObject* PutOnGrill(GameHarness& h, int id);
// Lets the ingredient on the grill cook. Until the grill cooks by itself, the
// test finishes the job as the grill would: cooked look, tag and name.
void CookOnGrill(GameHarness& h, GameObject* ingredient);

// How many times sound effect `id` has played so far.
int SfxCount(GameHarness& h, int id);

// Waits (at most `seconds`) until `count` customers sit at their seats; returns
// them in tag-search order.
std::vector<CustomerController*> WaitForSeatedCustomers(GameHarness& h, size_t count, float seconds = 40);
// Makes the customer want only its dish (no drink), so that a right plate pays.
void OrdersOnlyItsDish(CustomerController* customer);

}  // namespace kitchen_play
