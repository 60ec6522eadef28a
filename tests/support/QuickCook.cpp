/*
 * Plays the kitchen by repeating one cycle: pick the most impatient customer, read the order,
 * prepare the drink and dish, hand them over. The game keeps running during every drag and wait,
 * so customers, food and plates can change or vanish between steps; state is read again from the
 * scene and held through Ref where it must outlast frames. Slow work is started early, with coffee
 * brewing during the dish and raw food grilling during stacking. Moves that miss are reported as
 * test failures.
 */
#include "tests/support/QuickCook.h"

#include <gtest/gtest.h>

#include "common/GameState.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/ProductMover.h"
#include "platform/core/Time.h"
#include "serving/PlateController.h"
#include "serving/SideRequestMover.h"
#include "tests/support/DrinkStation.h"

namespace {
const char* const kPlates[] = {"serverPlate-1", "serverPlate-2", "serverPlate-3"};

// The longest the cook waits for the grill or the coffee maker: a little over
// their cooking and brewing times.
constexpr int kMostFramesToCook = 4 * 60;
constexpr int kMostFramesToBrew = 6 * 60;

// An ingredient with no dispenser in the scene counts as ready, not raw.
bool IsRaw(GameScene& h, int id) {
    GameObject* d = h.Find(GameScene::DispenserName(id));
    return d && d->GetComponent<IngredientsController>()->needsProcess;
}

// The grill's item is found among its children on each call. Destroyed ones are passed over, since
// they can still be listed.
GameObject* OnGrill() {
    GameObject* grill = GameObject::Find("Grill");
    if (!grill) return nullptr;
    for (Transform* child : grill->transform().children())
        if (child->gameObject()->GetComponent<ProductMover>() && !child->gameObject()->IsDestroyed())
            return child->gameObject();
    return nullptr;
}

// Still in the restaurant, seated, and not on the way out.
bool Waiting(const Ref<GameObject>& who) {
    if (!who || who->IsDestroyed()) return false;
    auto* c = who->GetComponent<CustomerController>();
    return c && c->isOnSeat && !c->isLeaving;
}

// A negative side request means that no drink was ordered.
bool WantsDrink(const CustomerController& c) { return c.order.customerSideReq >= 0 && !c.order.sideRequestIsFulfilled; }

bool WantsDish(const CustomerController& c) { return !c.order.mainOrderIsFulfilled; }

// The coffee in the machine, brewing or brewed, that nobody has been handed;
// one just handed over lingers a moment in the machine.
GameObject* CoffeeInMachine() {
    GameObject* machine = GameObject::Find("CoffeeMaker");
    if (!machine) return nullptr;
    for (Transform* child : machine->transform().children()) {
        GameObject* o = child->gameObject();
        if (o->GetComponent<SideRequestMover>() && !o->IsDestroyed() && !o->CompareTag(Tags::kDeliverySideRequest))
            return o;
    }
    return nullptr;
}

// Gives ids.size() when no raw ingredient is left, an index the loop in BuildDish never reaches.
size_t NextRaw(GameScene& h, const std::vector<int>& ids, size_t from) {
    while (from < ids.size() && !IsRaw(h, ids[from])) ++from;
    return from;
}
}  // namespace

bool QuickCook::Finished() const { return Session().gameIsFinished; }

bool QuickCook::ServeUntilTheEnd(float seconds) {
    // The limit is in game time and is tested only between customers, so a serving already begun
    // is completed and can run past it.
    const float until = Time::GameTime() + seconds;
    while (!Finished() && Time::GameTime() < until) {
        // With nobody to serve, frames must still run, or game time would stand still and the loop
        // would not end.
        if (CustomerController* next = NextCustomer()) Serve(next);
        else h_.Frames(3);
    }
    return Finished();
}

CustomerController* QuickCook::NextCustomer() const {
    CustomerController* best = nullptr;
    for (CustomerController* c : GameScene::Customers()) {
        if (!c->isOnSeat || c->isLeaving || !(WantsDrink(*c) || WantsDish(*c))) continue;
        // The strict comparison keeps the earlier customer in the list when two have equal
        // patience.
        if (!best || c->patience.currentCustomerPatience < best->patience.currentCustomerPatience) best = c;
    }
    return best;
}

std::string QuickCook::FreePlate() const {
    for (const char* name : kPlates) {
        PlateController* p = h_.Plate(name);
        if (p && p->canDeliverOrder && p->deliveryQueueItems == 0) return name;
    }
    return "";
}

void QuickCook::Serve(CustomerController* customer) {
    // The raw pointer may outlive its customer while frames run, so `who` is checked through
    // Waiting before the pointer is used again.
    const Ref<GameObject> who(customer->gameObject());
    const bool drink = WantsDrink(*customer), dish = WantsDish(*customer);
    // Side requests count from 0 and drink ids from 1, so request 3 is drink 4.
    const int drinkId = customer->order.customerSideReq + 1;
    // The beans brew while the dish is made.
    if (drink && drinkId == drink_station::kCoffee && !CoffeeInMachine()) {
        // A coffee already in the machine that was never handed over is used instead of adding
        // beans.
        EXPECT_NE(drink_station::PutBeansIn(h_), nullptr)
            << "the beans did not stay in the coffee maker at " << Time::SinceSceneLoad() << " s";
        h_.Frames(1);
    }
    std::string plate;
    if (dish) {
        ClearPlates();
        plate = FreePlate();
        // Plates may need a moment to come back to the counter, so up to 60 frames are allowed.
        for (int i = 0; plate.empty() && i < 60; ++i, plate = FreePlate()) h_.Frames(1);
        if (plate.empty()) {
            ADD_FAILURE() << "no free plate";
            return;
        }
        // A copy: the customer may walk off, and go, while the dish is made.
        const std::vector<int> ingredients = customer->order.productIngredientsIDs;
        BuildDish(ingredients, plate);
    }
    if (drink && Waiting(who)) HandDrink(customer, drinkId);
    // Waiting is asked again because handing over the drink takes frames in which the customer may
    // leave.
    if (dish && Waiting(who)) HandPlate(customer, plate);
}

// Lays the ingredients strictly in list order, as the stack must match the order. For {1, 2, 5}
// with only 2 raw, 2 goes on the grill, 1 is stacked, 2 is landed from the grill, then 5 is
// stacked. With several raw ones, the next is put on only after the last has left, so the grill
// holds one at a time.
void QuickCook::BuildDish(const std::vector<int>& ids, const std::string& plate) {
    // The first raw ingredient goes on the grill before anything else, so it
    // cooks while the stack below it is laid.
    size_t raw = NextRaw(h_, ids, 0);
    if (raw < ids.size()) StartGrilling(ids[raw]);
    for (size_t i = 0; i < ids.size() && !Finished(); ++i) {
        if (i == raw) {
            LandFromGrill(plate);
            raw = NextRaw(h_, ids, i + 1);
            if (raw < ids.size()) StartGrilling(ids[raw]);
        } else {
            StackReady(ids[i], plate);
        }
    }
}

bool QuickCook::StartGrilling(int id) {
    h_.Drag(h_.PositionOf(GameScene::DispenserName(id)), GameScene::PointerFor(h_.PositionOf("Grill")));
    h_.Frames(1);
    EXPECT_NE(OnGrill(), nullptr) << "raw ingredient " << id << " did not stay on the grill";
    return OnGrill() != nullptr;
}

void QuickCook::LandFromGrill(const std::string& plate) {
    GameObject* item = OnGrill();
    if (!item) return;
    Ref<GameObject> cooking(item);
    // The Ref is tested every frame because the item may be destroyed during the wait; the frame
    // limit stops the loop if it never gets cooked.
    for (int f = 0; f < kMostFramesToCook && cooking && !cooking->GetComponent<ProductMover>()->isProcessed; ++f)
        h_.Frames(1);
    if (!cooking) return;
    PlateController* p = h_.Plate(plate);
    // The count before the drag is kept, so exactly one more item proves the landing, whatever the
    // plate held.
    const int before = p->deliveryQueueItems;
    h_.Drag(cooking->transform().position(), GameScene::PointerFor(h_.PositionOf(plate)));
    h_.Frames(1);
    EXPECT_EQ(p->deliveryQueueItems, before + 1) << cooking->name() << " did not land on " << plate;
}

void QuickCook::StackReady(int id, const std::string& plate) {
    PlateController* p = h_.Plate(plate);
    const int before = p->deliveryQueueItems;
    h_.Drag(h_.PositionOf(GameScene::DispenserName(id)), GameScene::PointerFor(h_.PositionOf(plate)));
    h_.Frames(1);
    EXPECT_EQ(p->deliveryQueueItems, before + 1) << "ingredient " << id << " did not land on " << plate;
}

void QuickCook::HandDrink(CustomerController* customer, int drinkId) {
    // The drop point is worked out before the wait for coffee, so the customer pointer is not
    // touched after those frames.
    const Vector3 over = drink_station::PointerFor(customer->transform().position());
    if (drinkId != drink_station::kCoffee) {
        h_.Drag(h_.PositionOf(drink_station::DispenserName(drinkId)), over);
        h_.Frames(1);
        return;
    }
    Ref<GameObject> coffee(CoffeeInMachine());
    for (int f = 0; f < kMostFramesToBrew && coffee && !coffee->GetComponent<SideRequestMover>()->isProcessed; ++f)
        h_.Frames(1);
    if (!coffee) {
        ADD_FAILURE() << "no coffee in the machine";
        return;
    }
    h_.Drag(coffee->transform().position(), over);
    h_.Frames(1);
}

void QuickCook::HandPlate(CustomerController* customer, const std::string& plate) {
    h_.Drag(h_.PositionOf(plate), customer->transform().position());
    h_.Frames(1);
}

void QuickCook::ClearPlates() {
    for (const char* name : kPlates) {
        PlateController* p = h_.Plate(name);
        // Empty plates need no clearing, and one that cannot be delivered at present is left where
        // it is.
        if (!p || p->deliveryQueueItems == 0 || !p->canDeliverOrder) continue;
        h_.Drag(h_.PositionOf(name), h_.PositionOf("TrashBin"));
        h_.Frames(1);
    }
}
