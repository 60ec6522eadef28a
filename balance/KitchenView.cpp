/*
 * Reads the live scene by object name or tag and copies what it finds into plain structs. Nothing
 * is kept between calls, so each call shows the scene as it is at that moment, and the bot has to
 * ask again after frames pass. A missing object or component gives an empty, zero or -1 answer
 * instead of an error. The grill and the coffee maker share one child search and differ in the
 * test for what counts as their item, while the dispenser names serve as keys for matching drinks
 * and for telling raw ingredients.
 */
#include "balance/KitchenView.h"

#include <algorithm>
#include <cstdio>

#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/GameObject.h"
#include "serving/CandyController.h"
#include "serving/PlateController.h"
#include "serving/SideRequestMover.h"
#include "serving/SideRequestsController.h"

namespace kitchen_view {
namespace {
// Must cover the highest drink dispenser id: a drink that only a dispenser 5 offered would read as
// no drink at all.
constexpr int kDrinks = 4;
const char* const kPlates[] = {"serverPlate-1", "serverPlate-2", "serverPlate-3"};

// An object that is active itself but sits under a hidden parent does not count as shown.
bool Shown(const Ref<GameObject>& o) { return o && !o->IsDestroyed() && o->activeInHierarchy(); }

// The dish picture in the bubble is crossed out (its picture hidden) once served.
std::vector<int> DishWanted(const CustomerOrder& order) {
    if (!Shown(order.productImage)) return {};
    // Only the first child decides, and by its own switch; a picture without children still counts
    // as a dish that is wanted.
    const auto& children = order.productImage->transform().children();
    if (!children.empty() && !children.front()->gameObject()->activeSelf()) return {};
    const auto* dish = order.productImage->GetComponent<ProductManager>();
    if (!dish) return {};
    // The count is held between 0 and the list's size, so the copy cannot run past the end: a
    // total of 5 with 3 ids gives 3, and a negative total gives an empty dish.
    std::vector<int> ids(dish->ingredientsIDs.begin(),
                         dish->ingredientsIDs.begin() +
                             std::min<size_t>(dish->ingredientsIDs.size(), std::max(dish->totalIngredients, 0)));
    return ids;
}

// The drink picture looks like one dispenser's drink: the same template.
int DrinkWanted(const CustomerOrder& order) {
    if (!Shown(order.sideReq)) return 0;
    for (int id = 1; id <= kDrinks; ++id) {
        GameObject* d = GameObject::Find(DrinkDispenser(id));
        auto* dispenser = d ? d->GetComponent<SideRequestsController>() : nullptr;
        if (!dispenser) continue;
        const auto& drinks = dispenser->sideRequestsArray;
        // The dispenser's id counts from 1 and the array from 0, so id 4 looks at index 3. An id
        // outside the array or an empty slot is passed over, and the search goes on with the next
        // dispenser.
        const int index = dispenser->sideReqID - 1;
        if (index >= 0 && index < static_cast<int>(drinks.size()) && drinks[index] &&
            drinks[index]->name() == order.sideReq->name())
            return id;
    }
    return 0;
}

GameObject* ChildWith(const std::string& station, bool (*holds)(GameObject&)) {
    GameObject* o = GameObject::Find(station);
    if (!o) return nullptr;
    // The first child that passes the test wins. Destroyed children are skipped before the test,
    // so an item on its way out does not keep the station occupied.
    for (Transform* child : o->transform().children())
        if (!child->gameObject()->IsDestroyed() && holds(*child->gameObject())) return child->gameObject();
    return nullptr;
}

bool IsIngredient(GameObject& o) { return o.GetComponent<ProductMover>() != nullptr; }

// A coffee already handed over lingers a moment, tagged as carried.
bool IsDrink(GameObject& o) {
    return o.GetComponent<SideRequestMover>() != nullptr && !o.CompareTag(Tags::kDeliverySideRequest);
}
}  // namespace

std::string IngredientDispenser(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "Ingredient-%02d", id);
    return name;
}

std::string DrinkDispenser(int id) {
    char name[32];
    std::snprintf(name, sizeof name, "SideRequest-%02d", id);
    return name;
}

Vector3 PositionOf(const std::string& name) {
    GameObject* o = GameObject::Find(name);
    return o ? o->transform().position() : Vector3{};
}

std::vector<SeenCustomer> SeatedCustomers() {
    std::vector<SeenCustomer> seen;
    for (GameObject* o : GameObject::FindGameObjectsWithTag(Tags::kCustomer)) {
        auto* c = o->GetComponent<CustomerController>();
        if (!c || !Shown(c->order.requestBubble)) continue;
        SeenCustomer s;
        s.who = o;
        s.position = o->transform().position();
        s.dish = DishWanted(c->order);
        s.drink = DrinkWanted(c->order);
        // The bar's vertical scale is its fill. Without a bar the patience stays at 1, which puts
        // the customer last in the bot's order and above its candy threshold.
        if (c->patience.patienceBarFgPivot) s.patience = c->patience.patienceBarFgPivot->transform().localScale.y;
        // A customer with nothing left to ask for is left out even while the bubble is up; that
        // absence is how the bot learns the order is complete and drops the customer.
        if (!s.dish.empty() || s.drink) seen.push_back(s);
    }
    return seen;
}

std::vector<SeenPlate> Plates() {
    std::vector<SeenPlate> seen;
    for (const char* name : kPlates) {
        GameObject* o = GameObject::Find(name);
        auto* p = o ? o->GetComponent<PlateController>() : nullptr;
        if (!p) continue;
        // The position is the plate's home place, not where it is now, so it only holds for
        // picking up or stacking while the last field is true.
        seen.push_back(
            {name, p->initialPosition, p->deliveryQueueItemsContent, p->canDeliverOrder && !p->isReadyToServe});
    }
    return seen;
}

SeenStation Grill() {
    SeenStation s;
    GameObject* item = ChildWith("Grill", IsIngredient);
    if (!item) return s;
    const auto* mover = item->GetComponent<ProductMover>();
    s.item = item;
    s.id = mover->factoryID;
    // Burnt is tested first, so an item with both flags set goes to the trash and not onto a
    // plate.
    s.state = mover->isOverburned  ? SeenStation::State::Burnt
              : mover->isProcessed ? SeenStation::State::Ready
                                   : SeenStation::State::Working;
    return s;
}

SeenStation CoffeeMaker() {
    SeenStation s;
    GameObject* item = ChildWith("CoffeeMaker", IsDrink);
    if (!item) return s;
    const auto* mover = item->GetComponent<SideRequestMover>();
    s.item = item;
    s.id = mover->sideReqID;
    // Coffee has no burnt state here, so a finished cup can wait in the machine until it is handed
    // over.
    s.state = mover->isProcessed ? SeenStation::State::Ready : SeenStation::State::Working;
    return s;
}

int CandyStock() {
    GameObject* jar = GameObject::FindWithTag(Tags::kCandy);
    auto* candy = jar ? jar->GetComponent<CandyController>() : nullptr;
    return candy ? candy->availableCandy : -1;
}

bool IsRaw(int id) {
    GameObject* d = GameObject::Find(IngredientDispenser(id));
    auto* dispenser = d ? d->GetComponent<IngredientsController>() : nullptr;
    // A missing dispenser counts as not raw, so the bot would treat that ingredient as one to
    // stack directly.
    return dispenser && dispenser->needsProcess;
}

}  // namespace kitchen_view
