#include "menus/InitManager.h"

#include "common/SceneNames.h"
#include "common/StoredCount.h"
#include "platform/scene_io/SceneManager.h"

namespace {
// Seconds of game time the start-up scene stays before the menu.
constexpr float kMenuDelay = 0.1f;
}  // namespace

void InitManager::Awake() { StoredCount::CheckAll(); }

void InitManager::Start() { StartRoutine(LoadMenuCo()); }

Routine InitManager::LoadMenuCo() {
    co_await Seconds(kMenuDelay);
    SceneManager::LoadScene(SceneNames::kMenu);
}
