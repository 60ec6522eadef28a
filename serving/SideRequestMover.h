#pragma once
// A drink: the copy a drink dispenser puts in the player's hand, and the data of
// a drink template that customers read when they order and pay.
//
// What is here: the template data customers use (price, id, the raw and brewed
// looks, the part that shows the look) and SetMaterial, which shows the brewed
// look on the copy in a customer's request bubble (ShowAsOrdered). Carrying the drink, brewing it
// in the coffee maker and handing it over come with the drinks work; until then
// a drink copy lies still and reacts to nothing.
#include <vector>

#include "common/ServedDrink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"

class Renderer;

class SideRequestMover : public Behaviour, public ServedDrink {
public:
    int sideReqPrice = 15;                 // coins the drink adds to a payment
    int sideReqID = 0;                     // drink id from 1, set by the dispenser
    std::vector<Material> beforeAfterMat;  // 0: raw look, 1: brewed look
    Ref<Renderer> shape;                   // the part whose material shows the look

    static void Describe(FieldBuilder<SideRequestMover>& f);

    // Gives `shape` the look beforeAfterMat[matID]; ignores an id with no look.
    void SetMaterial(int matID);

    int Price() const override { return sideReqPrice; }
    // The brewed look when the template has one; the picture never moves.
    void ShowAsOrdered() override;
};
