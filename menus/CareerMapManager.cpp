/*
 * Starts every visit with a fresh shared state, so a tap guard closed on the last visit is open
 * again.
 */
#include "menus/CareerMapManager.h"

#include "common/PrefKeys.h"
#include "common/StarRule.h"
#include "platform/core/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Text.h"

CareerMapState& CareerMapManager::Shared() { return Engine::Current().State<CareerMapState>(); }

void CareerMapManager::Awake() {
    CareerMapState& map = Engine::Current().ResetState<CareerMapState>();
    map.canTap = true;
    // With no stored progress the count is 0, which opens level 1 alone.
    map.userLevelAdvance = Prefs::HasKey(PrefKeys::kUserLevelAdvance) ? Prefs::GetInt(PrefKeys::kUserLevelAdvance) : 0;
    if (starRuleUI) starRuleUI->text = StarRule::Text();
}
