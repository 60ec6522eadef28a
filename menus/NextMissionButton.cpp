/*
 * Finds the mission after the current one in the level table of the map scene and opens it from
 * the end panel. The same lookup decides on start whether the button stays visible and, on a tap,
 * which level is written before the game scene loads.
 */
#include "menus/NextMissionButton.h"

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SceneNames.h"
#include "menus/MissionButtonController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"
#include "platform/scene_io/Templates.h"
#include "common/SoundEffect.h"

namespace {

// Searches depth first, the object itself before its children, and returns the first match.
const MissionButtonController* FindMission(const GameObject& o, int missionID) {
    if (const auto* mission = o.GetComponent<MissionButtonController>(); mission && mission->missionID == missionID)
        return mission;
    for (const Transform* child : o.transform().children())
        if (const MissionButtonController* found = FindMission(*child->gameObject(), missionID)) return found;
    return nullptr;
}
}  // namespace

const MissionButtonController* NextMissionButton::MissionOf(int missionID) {
    return FindMission(*Templates::SceneApart(SceneNames::kLevelSelection), missionID);
}

// Mission n opens once n - 1 missions are passed, as on the map.
const MissionButtonController* NextMissionButton::NextMission() {
    const int next = Prefs::GetInt(PrefKeys::kCareerLevelId) + 1;
    // After mission 3 the next is 4, which needs at least 3 missions passed.
    if (Prefs::GetInt(PrefKeys::kUserLevelAdvance) < next - 1) return nullptr;
    return MissionOf(next);
}

void NextMissionButton::Start() {
    if (!NextMission()) gameObject()->SetActive(false);
}

void NextMissionButton::OpenNextMission() {
    const MissionButtonController* next = NextMission();
    // The mission is looked up again on the tap, and a null result leaves the button unused.
    if (chosen_ || !next) return;
    chosen_ = true;
    PlaySfx(Sfx::kClick);
    // WriteLevel uses only the level's own described fields, so it does not depend on the progress
    // or stars that a button works out on start.
    next->WriteLevel();
    StartRoutine(LoadGameCo());
}

Routine NextMissionButton::LoadGameCo() {
    co_await Seconds(MissionButtonController::kGameLoadDelay);
    SceneManager::LoadScene(SceneNames::kGame);
}
