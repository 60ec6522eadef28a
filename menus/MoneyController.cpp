/*
 * Adds a chosen pack to the balance and reloads the active scene, whose Awake then reads the new
 * total from the store. A pack number coming from a button is first resolved to the pack object in
 * the scene, and both overloads end in the same routine.
 */
#include "menus/MoneyController.h"

#include <string>

#include "common/Coins.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SoundEffect.h"
#include "common/StoredCount.h"
#include "menus/CoinpackProperties.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Button.h"
#include "platform/render/Text.h"
#include "platform/scene_io/SceneManager.h"

namespace {
// Seconds between a pack and the reload of the screen.
constexpr float kReloadDelay = 0.4f;

CoinpackProperties* FindPack(int packNumber) {
    for (GameObject* o : World::Current().AllObjects()) {
        // Destroyed, template and inactive objects are passed over, so a hidden pack with the same
        // number is not chosen.
        if (o->IsDestroyed() || o->IsTemplate() || !o->activeInHierarchy()) continue;
        auto* cpp = o->GetComponent<CoinpackProperties>();
        if (cpp && cpp->itemIndex == packNumber) return cpp;
    }
    return nullptr;
}
}  // namespace

void MoneyController::Awake() {
    availableMoney = StoredCount::Read(PrefKeys::kPlayerMoney);
    if (playerCoinUI) playerCoinUI->text = std::to_string(availableMoney);
}

void MoneyController::SelectCoinPack(int packNumber) {
    if (CoinpackProperties* cpp = FindPack(packNumber)) SelectCoinPack(*cpp);
}

void MoneyController::SelectCoinPack(CoinpackProperties& cpp) {
    // Disabled before the routine starts, so the same pack cannot be pressed again while the
    // reload is pending.
    if (auto* button = cpp.GetComponent<Button>()) button->interactable = false;
    StartRoutine(SelectCoinPackCo(Ref<CoinpackProperties>(&cpp)));
}

Routine MoneyController::SelectCoinPackCo(Ref<CoinpackProperties> cpp) {
    if (!cpp || cpp->itemIndex < 1 || cpp->itemIndex > 3) co_return;
    availableMoney = Coins::Add(availableMoney, cpp->itemValue);
    // Saved before the wait, because the reloaded screen takes its balance from the store. The
    // field keeps the running total, so another pack chosen during the wait adds to it.
    Prefs::SetInt(PrefKeys::kPlayerMoney, availableMoney);
    PlaySfx(Sfx::kPaid);
    co_await Seconds(kReloadDelay);
    SceneManager::LoadScene(SceneManager::ActiveSceneName());
}
