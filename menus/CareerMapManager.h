#pragma once
// The career map: reads the player's progress once per visit, which every
// level button uses to lock or unlock itself, and keeps the one-tap guard
// shared by all buttons, so a second level cannot be chosen while the first
// one's game is on its way. It tells how a win earns its stars.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class Text;

// What every level button of the map shares during one visit.
struct CareerMapState {
    int userLevelAdvance = 0;  // levels passed in order; level n needs n - 1
    bool canTap = true;        // no level chosen yet on this visit
};

class CareerMapManager : public Behaviour {
public:
    Ref<Text> starRuleUI;  // tells how stars are earned (StarRule); none: not told

    static void Describe(FieldBuilder<CareerMapManager>& f) { f.Field("starRuleUI", &CareerMapManager::starRuleUI); }

    void Awake() override;

    // The map's shared state in the running engine.
    static CareerMapState& Shared();
};
