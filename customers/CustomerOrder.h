#pragma once
// What a customer orders and how its request bubble shows it: a dish (with the
// ingredients it is made of, in order) and maybe a drink, or a drink alone.
#include <string>
#include <vector>

#include "platform/core/Ref.h"

class GameObject;

class CustomerOrder {
public:
    // Set by the template.
    int customerNeeds = 0;                           // dish index; 0 = choose on creation
    int customerSidereqNeeds = -1;                   // drink of a drink-only order; -1 = random
    float askingSideRequestChance = 0.4f;            // chance that a dish comes with a drink
    float sideReqWithNoMainOrderChance = 0.2f;       // chance of a drink-only order
    Ref<GameObject> positionDummy;                   // where the bubble's pictures go
    std::vector<Ref<GameObject>> availableProducts;  // dish templates this customer may order
    std::vector<Ref<GameObject>> availableSideReqs;  // drink templates, drink id = index + 1
    Ref<GameObject> requestBubble;                   // shown once seated

    // The order, fixed on creation or changed as it goes.
    std::string customerName;
    int productIngredients = 0;
    std::vector<int> productIngredientsIDs;
    int customerSideReq = -1;  // drink index, -1 = no drink
    bool sideRequestIsFulfilled = false;
    bool mainOrderIsFulfilled = false;
    bool isOnlyAskingForDrink = false;
    Ref<GameObject> productImage;  // the dish picture in the bubble
    Ref<GameObject> sideReq;       // the drink picture in the bubble

    // Nothing ordered or served yet; the bubble hidden until the customer sits.
    void Reset();
    // Names the customer, chooses the order, logs it (with the `patience` the
    // customer can wait) and builds the bubble.
    void Choose(GameObject& customer, float patience);

    // True when `sideReqID` (drink index + 1) is the drink ordered.
    bool IsDrinkOrdered(int sideReqID) const { return sideReqID == customerSideReq + 1; }
    int DishPrice() const;
    int DrinkPrice() const;

private:
    void ChooseOrder();
    void LogOrder(float patience) const;
    void BuildBubble();
    void TakeIngredients();
};
