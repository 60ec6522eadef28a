/*
 * Finds the drinks and the coffee maker in the running world and moves drinks by dragging them
 * with the scene's pointer. The lookups read the world afresh on each call and keep nothing, so
 * their results hold only until the game destroys the object.
 */
#include "tests/support/DrinkStation.h"

#include <cstdio>

#include "game/MainGameController.h"
#include "platform/core/World.h"
#include "serving/CoffeeMakerController.h"
#include "serving/SideRequestMover.h"

namespace drink_station {

std::string DispenserName(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "SideRequest-%02d", id);
    return name;
}

// For a spot at y = 1 the pointer goes to y = 0.45, and the lift of 0.55 puts the drink on the
// spot.
Vector3 PointerFor(Vector3 spot) { return {spot.x, spot.y - kDrinkLift, spot.z}; }

std::vector<GameObject*> Drinks() {
    std::vector<GameObject*> drinks;
    for (GameObject* o : World::Current().AllObjects()) {
        auto* mover = o->GetComponent<SideRequestMover>();
        // A bubble's picture is a still copy: its mover is switched off.
        if (mover && mover->enabled && !o->IsTemplate() && !o->IsDestroyed()) drinks.push_back(o);
    }
    return drinks;
}

// Relies on Drinks() listing the oldest first.
GameObject* NewestDrink() {
    std::vector<GameObject*> drinks = Drinks();
    return drinks.empty() ? nullptr : drinks.back();
}

CoffeeMakerController* Machine() {
    GameObject* o = GameObject::Find("CoffeeMaker");
    return o ? o->GetComponent<CoffeeMakerController>() : nullptr;
}

GameObject* DrinkInMachine() {
    GameObject* machine = GameObject::Find("CoffeeMaker");
    if (!machine) return nullptr;
    // A drink counts as in the machine when it is a direct child of it; one merely held above is
    // not found.
    for (Transform* child : machine->transform().children())
        if (child->gameObject()->GetComponent<SideRequestMover>() && !child->gameObject()->IsDestroyed())
            return child->gameObject();
    return nullptr;
}

void CarryFromDispenser(GameScene& h, int id, Vector3 spot) {
    h.Drag(h.PositionOf(DispenserName(id)), PointerFor(spot));
}

GameObject* PutBeansIn(GameScene& h) {
    // The drag includes the release, so the beans have been accepted or rejected by the time the
    // machine is searched.
    CarryFromDispenser(h, kCoffee, h.PositionOf("CoffeeMaker"));
    return DrinkInMachine();
}

void EmptyRestaurant(GameScene& h) {
    // The seats are marked as taken before the customers go, so that none looks free to a
    // newcomer. Without a controller this part is skipped.
    if (MainGameController* controller = GameScene::Controller())
        for (size_t i = 0; i < controller->availableSeatForCustomers.size(); ++i)
            controller->availableSeatForCustomers[i] = false;
    for (GameObject* o : GameObject::FindGameObjectsWithTag("customer")) Destroy(o);
    h.Frames(1);
}

}  // namespace drink_station
