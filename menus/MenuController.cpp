/*
 * Puts the time scale back to 1, since pausing sets it to 0, and fills the coin label when one is
 * set.
 */
#include "menus/MenuController.h"

#include <string>

#include "common/PrefKeys.h"
#include "common/StoredCount.h"
#include "platform/core/Time.h"
#include "platform/render/Text.h"

void MenuController::Awake() {
    Time::SetTimeScale(1);
    if (playerCoinsUI) playerCoinsUI->text = std::to_string(StoredCount::Read(PrefKeys::kPlayerMoney));
}
