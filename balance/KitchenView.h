#pragma once
// What the player sees of the restaurant, read from the "Game" scene and never
// changed: the seated customers and their bubbles, the plates on the counter
// and what lies on them, the grill, the coffee maker and the candy jar. The
// balance bot decides only from this.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

struct SeenCustomer {
    Ref<GameObject> who;
    Vector3 position;       // where a plate, a drink or a candy is let go for it
    std::vector<int> dish;  // the dish in its bubble, bottom first; empty once served or for a drink
    int drink = 0;          // the drink in its bubble (dispenser id); 0 once served or when none
    float patience = 1;     // the bar's fill: 1 full, 0 gone
};

struct SeenPlate {
    std::string name;
    Vector3 position;
    std::vector<int> content;  // the ingredients on it, bottom first
    bool onCounter = false;    // back at its place and ready to be picked
};

struct SeenStation {
    enum class State { Empty, Working, Ready, Burnt };
    State state = State::Empty;
    Ref<GameObject> item;  // what lies in it
    int id = 0;            // the ingredient or drink id of that item
};

namespace kitchen_view {

// Customers at their seats with their bubble up, in tag-search order.
std::vector<SeenCustomer> SeatedCustomers();
std::vector<SeenPlate> Plates();
SeenStation Grill();
SeenStation CoffeeMaker();
// The candies in the jar; -1 when the level has no jar.
int CandyStock();
// The dispenser of ingredient `id` shows a flame: it must be grilled first.
bool IsRaw(int id);
// "Ingredient-02", "SideRequest-04".
std::string IngredientDispenser(int id);
std::string DrinkDispenser(int id);
// The position of the active object `name`; the origin when there is none.
Vector3 PositionOf(const std::string& name);

}  // namespace kitchen_view
