#pragma once
// An ingredient dispenser: pressing it creates a fresh ingredient in hand, ready
// for a plate or raw for the grill. Dispensers are the only ones that
// clear the session's item-in-hand flag (when the pointer is up).
#include <string>
#include <vector>

#include "common/DispenserPress.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"

class IngredientsController : public Behaviour {
public:
    // Ingredient templates; this dispenser uses the one at factoryID - 1.
    std::vector<Ref<GameObject>> ingredientsArray;
    // The ingredient id this dispenser gives, counted from 1.
    int factoryID = 0;
    // True for a dispenser of raw ingredients (they go to the grill first).
    bool needsProcess = false;
    // Depth of a new ingredient relative to the dispenser (negative = nearer).
    float Zoffset = -1.0f;

    static void Describe(FieldBuilder<IngredientsController>& f) {
        f.Field("ingredientsArray", &IngredientsController::ingredientsArray)
            .Field("factoryID", &IngredientsController::factoryID)
            .Field("needsProcess", &IngredientsController::needsProcess)
            .Field("Zoffset", &IngredientsController::Zoffset);
    }

    void Awake() override;
    void Update() override;

    void ManagePlayerDrag();
    void CreateIngredient();
    void CreateRawIngredient();
    Routine Reactivate();

private:
    GameObject* Template() const;
    // Copies this dispenser's template into the player's hand, ready or raw.
    void CreateInHand(bool raw);

    float delayTime = 0.25f;
    bool canCreate = true;
    DispenserPress press;
};
