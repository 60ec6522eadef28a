#include "menus/MissionButtonController.h"

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SceneNames.h"
#include "common/StarRule.h"
#include "menus/CareerMapManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/scene_io/SceneManager.h"
#include "presentation/SfxPlayer.h"

namespace {
constexpr int kClickSfx = 0;

void Show(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

// The level's environment is written as a plain number in the scene (0 or 1).
template <>
struct FieldIO<MissionButtonController::environments> {
    static void Read(FieldReader& r, MissionButtonController::environments& v) {
        int n = 0;
        r.Read(n);
        if (n != 0 && n != 1) r.Fail("levelLocation must be 0 (Environment_1) or 1 (Environment_2)");
        v = static_cast<MissionButtonController::environments>(n);
    }
    static void Copy(MissionButtonController::environments& d, const MissionButtonController::environments& s,
                     const RefRemap&) {
        d = s;
    }
};

void MissionButtonController::Describe(FieldBuilder<MissionButtonController>& f) {
    f.Field("missionID", &MissionButtonController::missionID)
        .Field("missionName", &MissionButtonController::missionName)
        .Field("missionTarget", &MissionButtonController::missionTarget)
        .Field("missionTime", &MissionButtonController::missionTime)
        .Field("missionReward", &MissionButtonController::missionReward)
        .Field("canUseCandy", &MissionButtonController::canUseCandy)
        .Field("levelLocation", &MissionButtonController::levelLocation)
        .Field("availableProductsInMission", &MissionButtonController::availableProductsInMission)
        .Field("missionButton", &MissionButtonController::missionButton)
        .Field("missionNumberUI", &MissionButtonController::missionNumberUI)
        .Field("missionNameUI", &MissionButtonController::missionNameUI)
        .Field("missionTargetUI", &MissionButtonController::missionTargetUI)
        .Field("missionTimeUI", &MissionButtonController::missionTimeUI)
        .Field("missionPrizeUI", &MissionButtonController::missionPrizeUI)
        .Field("missionStarsUI", &MissionButtonController::missionStarsUI)
        .Field("availableMissionStars", &MissionButtonController::availableMissionStars)
        .Handler("SelectMission", &MissionButtonController::SelectMission);
}

// Locked until Start has read the progress.
void MissionButtonController::Awake() {
    if (missionButton) missionButton->interactable = false;
}

void MissionButtonController::Start() { ShowLevel(); }

int MissionButtonController::StarsFor(float timeDifference) {
    if (timeDifference > StarRule::kThreeStarsSecondsLeft) return 3;
    if (timeDifference > StarRule::kTwoStarsSecondsLeft) return 2;
    if (timeDifference > 0) return 1;
    return 0;
}

void MissionButtonController::ShowLevel() {
    Show(missionNumberUI, "Mission " + std::to_string(missionID));
    Show(missionNameUI, missionName);
    Show(missionTargetUI, std::to_string(missionTarget));
    Show(missionTimeUI, std::to_string(missionTime));
    Show(missionPrizeUI, std::to_string(missionReward));
    if (CareerMapManager::Shared().userLevelAdvance < missionID - 1) {
        Show(missionNameUI, "Locked");
        ShowStars(0);
        return;
    }
    if (missionButton) missionButton->interactable = true;
    levelSavedTime = Prefs::GetFloat(PrefKeys::LevelKey(missionID), static_cast<float>(missionTime));
    timeDifference = static_cast<float>(missionTime) - levelSavedTime;
    ShowStars(StarsFor(timeDifference));
}

void MissionButtonController::ShowStars(int stars) {
    if (missionStarsUI && stars < static_cast<int>(availableMissionStars.size()))
        missionStarsUI->sprite = availableMissionStars[stars];
}

void MissionButtonController::SelectMission() {
    CareerMapState& map = CareerMapManager::Shared();
    if (!map.canTap) return;
    map.canTap = false;
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(kClickSfx);
    WriteLevel();
    StartRoutine(LoadGameCo());
}

// The level's writes, in the order the game has always made them.
void MissionButtonController::WriteLevel() const {
    Prefs::SetString(PrefKeys::kGameMode, "CAREER");
    Prefs::SetInt(PrefKeys::kCareerLevelId, missionID);
    Prefs::SetInt(PrefKeys::kCareerPrize, missionReward);
    Prefs::SetInt(PrefKeys::kCareerGoalBallance, missionTarget);
    Prefs::SetInt(PrefKeys::kCareerAvailableTime, missionTime);
    Prefs::SetInt(PrefKeys::kAvailableProducts, static_cast<int>(availableProductsInMission.size()));
    for (size_t slot = 0; slot < availableProductsInMission.size(); ++slot)
        Prefs::SetInt(PrefKeys::CareerProductKey(static_cast<int>(slot)), availableProductsInMission[slot]);
    Prefs::SetInt(PrefKeys::kCanUseCandy, canUseCandy ? 1 : 0);
    Prefs::SetInt(PrefKeys::kLevelLocation, static_cast<int>(levelLocation));
}

Routine MissionButtonController::LoadGameCo() {
    co_await Seconds(kGameLoadDelay);
    LoadSceneDelayed();
}

void MissionButtonController::LoadSceneDelayed() { SceneManager::LoadScene(SceneNames::kGame); }
