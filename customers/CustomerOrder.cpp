/*
 * Decides what a customer wants, pictures it in the request bubble and prices it. Choose works as
 * a chain: the indexes of dish and drink are picked first, and the log, the bubble and the
 * ingredient list are then derived from them. An index outside its list counts as nothing ordered,
 * so later steps check it again before use. Reset must come before Choose, which sets the
 * fulfilled flag for drink-only orders but does not clear it.
 */
#include "customers/CustomerOrder.h"

#include <algorithm>
#include <string>

#include "common/FloatText.h"
#include "common/PrefKeys.h"
#include "common/ServedDrink.h"
#include "common/Tags.h"
#include "customers/ProductManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/prefs/Prefs.h"

namespace {
// Relies on Range leaving out its upper bound. For an empty list the result does not matter, since
// IsIndexOf accepts no index when the count is 0.
int RandomIndex(size_t count) { return Random::Range(0, static_cast<int>(count)); }

bool IsIndexOf(int index, size_t count) { return index >= 0 && index < static_cast<int>(count); }
}  // namespace

// customerNeeds is not cleared, because it may hold a dish preset by the scene file that
// ChooseOrder has to respect.
void CustomerOrder::Reset() {
    sideRequestIsFulfilled = false;
    mainOrderIsFulfilled = false;
    isOnlyAskingForDrink = false;
    customerSideReq = -1;
    if (requestBubble) requestBubble->SetActive(false);
}

void CustomerOrder::Choose(GameObject& customer, float patience) {
    customerName = "Customer_" + std::to_string(Random::Range(100, 10000));
    customer.SetName(customerName);
    ChooseOrder();
    LogOrder(patience);
    BuildBubble();
    TakeIngredients();
}

// The dish's ingredients, as many as it is made of, in the order they go on.
void CustomerOrder::TakeIngredients() {
    productIngredients = 0;
    productIngredientsIDs.clear();
    if (!IsIndexOf(customerNeeds, availableProducts.size()) || !availableProducts[customerNeeds]) return;
    if (auto* dish = availableProducts[customerNeeds]->GetComponent<ProductManager>()) {
        productIngredients = dish->totalIngredients;
        // Takes the smaller of the stated count and the list's length: a count of 3 with 5 ids
        // keeps the first 3, a count of 5 with 3 ids keeps 3, and a negative count keeps none.
        const int kept = std::min<int>(productIngredients, static_cast<int>(dish->ingredientsIDs.size()));
        productIngredientsIDs.assign(dish->ingredientsIDs.begin(), dish->ingredientsIDs.begin() + std::max(kept, 0));
    }
}

void CustomerOrder::ChooseOrder() {
    // 0 stands for a free choice; any other preset value skips the draw and is used as it is.
    if (customerNeeds == 0) {
        if (Prefs::GetString(PrefKeys::kGameMode) == "CAREER") {
            const int slot = Random::Range(0, Prefs::GetInt(PrefKeys::kAvailableProducts));
            // Dish numbers count from 1; any stored int may be there, so the
            // range is checked before the number becomes an index.
            const int dishNumber = Prefs::GetInt(PrefKeys::CareerProductKey(slot));
            // On a menu of 5 dishes, number 3 becomes index 2, while 0 and 6 are turned down and
            // lead to a random dish.
            const bool onMenu = dishNumber >= 1 && IsIndexOf(dishNumber - 1, availableProducts.size());
            customerNeeds = onMenu ? dishNumber - 1 : -1;
            if (!onMenu) {
                // A level that names a dish this customer cannot make: order one it can.
                Log::Write(customerName + ": level dish number " + std::to_string(dishNumber) + " (slot " +
                           std::to_string(slot) + ") is not on the menu of " +
                           std::to_string(availableProducts.size()) + " dishes; ordering a random one");
                customerNeeds = RandomIndex(availableProducts.size());
            }
        } else {
            customerNeeds = RandomIndex(availableProducts.size());
        }
    }

    const bool hasDrinks = !availableSideReqs.empty();
    if (askingSideRequestChance > Random::Value() && hasDrinks) customerSideReq = RandomIndex(availableSideReqs.size());
    else customerSideReq = -1;

    // A second, independent draw that replaces whatever drink was picked above. The main half is
    // marked fulfilled now, so the drink alone completes the order. customerNeeds keeps its dish,
    // which is why the price and the bubble have to look at isOnlyAskingForDrink.
    if (Random::Value() < sideReqWithNoMainOrderChance && hasDrinks) {
        mainOrderIsFulfilled = true;
        isOnlyAskingForDrink = true;
        customerSideReq = customerSidereqNeeds != -1 ? customerSidereqNeeds : RandomIndex(availableSideReqs.size());
        Log::Write(customerName + " only wants a drink! (no main order)");
    }
}

void CustomerOrder::LogOrder(float patience) const {
    // A drink-only order has already been logged by ChooseOrder.
    if (isOnlyAskingForDrink) return;
    const std::string dish = IsIndexOf(customerNeeds, availableProducts.size()) && availableProducts[customerNeeds]
                                 ? availableProducts[customerNeeds]->name()
                                 : std::string("dish");
    Log::Write(customerName + " would like a " + dish + " and can wait for " + FloatText(patience) + " seconds");
    if (IsIndexOf(customerSideReq, availableSideReqs.size()) && availableSideReqs[customerSideReq])
        Log::Write(customerName + " also likes a " + availableSideReqs[customerSideReq]->name());
}

void CustomerOrder::BuildBubble() {
    if (!positionDummy || !requestBubble) return;
    Transform& bubble = requestBubble->transform();
    const Vector3 spot = positionDummy->transform().position();

    if (IsIndexOf(customerNeeds, availableProducts.size()) && availableProducts[customerNeeds]) {
        GameObject* dish = Instantiate(availableProducts[customerNeeds].Get(), spot, Vector3());
        dish->SetName("customerNeeds");
        dish->transform().localScale = dish->transform().localScale * 0.4f;
        dish->transform().SetParent(&bubble, true);
        // Written after SetParent, because only then does the local position count from the
        // bubble.
        dish->transform().localPosition.x = -0.07f;
        productImage = dish;
    }

    if (IsIndexOf(customerSideReq, availableSideReqs.size()) && availableSideReqs[customerSideReq]) {
        GameObject* drink =
            Instantiate(availableSideReqs[customerSideReq].Get(), spot + Vector3(0, -0.175f, 0), Vector3());
        // The picture is no drink in hand: keep it out of the carriers' tag searches.
        drink->SetTag(Tags::kUntagged);
        // With a drink below it, the dish moves up and a little left and shrinks again, to 0.4
        // times 0.8, or 0.32 of its template's scale.
        if (productImage) {
            Transform& dish = productImage->transform();
            dish.SetPosition(dish.position() + Vector3(-0.05f, 0.25f, 0));
            dish.localScale = dish.localScale * 0.8f;
        }
        drink->transform().localScale = Vector3(0.7f, 0.7f, 0.001f) * 0.7f;
        drink->transform().SetParent(&bubble, true);
        const Vector3 local = drink->transform().localPosition;
        drink->transform().localPosition = Vector3(-0.05f, local.y - 0.15f, local.z);
        // Called on the copy, so the template in availableSideReqs keeps its own look and can be
        // copied again.
        if (auto* picture = drink->GetComponent<ServedDrink>()) picture->ShowAsOrdered();
        sideReq = drink;
    }

    // The drink takes the dish's place at the bubble's centre, half as large again. The dish
    // picture was built above regardless, so it is hidden here.
    if (isOnlyAskingForDrink && sideReq) {
        Transform& drink = sideReq->transform();
        drink.SetPosition(spot);
        drink.localPosition.x = -0.02f;
        drink.localScale = drink.localScale * 1.5f;
        if (productImage) productImage->SetActive(false);
    }
}

// Read from the template and not from the picture in the bubble, so hiding or losing the picture
// does not change the payment.
int CustomerOrder::DishPrice() const {
    if (isOnlyAskingForDrink || !IsIndexOf(customerNeeds, availableProducts.size()) ||
        !availableProducts[customerNeeds])
        return 0;
    auto* dish = availableProducts[customerNeeds]->GetComponent<ProductManager>();
    return dish ? dish->price : 0;
}

// Needs no drink-only case: an order without a drink holds -1, fails the index check and adds 0.
int CustomerOrder::DrinkPrice() const {
    if (!IsIndexOf(customerSideReq, availableSideReqs.size()) || !availableSideReqs[customerSideReq]) return 0;
    auto* drink = availableSideReqs[customerSideReq]->GetComponent<ServedDrink>();
    return drink ? drink->Price() : 0;
}
