/*
 * Turns the stored progress into the look of one level button, and a tap into the stored level
 * that the game scene reads. On start the button compares its place in the order with the progress
 * shared by the whole map, then either stays unpressable under its lock or opens and works out its
 * stars from the best time. Choosing a level closes the tap guard shared with the other buttons,
 * writes the level, and changes the scene after a short wait. Tapping the lock runs a separate
 * path that only shows a message and moves the button.
 */
#include "menus/MissionButtonController.h"

#include <cmath>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/SceneNames.h"
#include "common/SoundEffect.h"
#include "common/StarRule.h"
#include "menus/CareerMapManager.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Text.h"
#include "platform/scene_io/SceneManager.h"

namespace {
// Seconds between choosing a level and its game.
constexpr float kGameLoadDelay = 0.5f;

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
    // The value holds no reference to another object, so the remap is not needed.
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
        .Field("lockUI", &MissionButtonController::lockUI)
        .Field("lockedMessageUI", &MissionButtonController::lockedMessageUI)
        .Handler("SelectMission", &MissionButtonController::SelectMission);
}

// Locked until Start has read the progress.
void MissionButtonController::Awake() {
    if (missionButton) missionButton->interactable = false;
}

void MissionButtonController::Start() { ShowLevel(); }

// The highest threshold is tested first, because a large value would pass the lower tests too. The
// comparisons are strict: a time exactly on a threshold gets the lower count, and 0 seconds to
// spare gets no star.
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
    // With 3 levels passed, mission 4 compares 3 < 3 and is open, while mission 5 compares 3 < 4
    // and is locked.
    const bool locked = CareerMapManager::Shared().userLevelAdvance < missionID - 1;
    ShowLock(locked);
    if (locked) {
        // Overwrites the name set above. Returning here leaves the button unpressable, as Awake
        // set it.
        Show(missionNameUI, "Locked");
        ShowStars(0);
        return;
    }
    if (missionButton) missionButton->interactable = true;
    // A level with no saved time falls back to its own limit, so the difference is 0 and no star
    // shows. With a limit of 120 and a best time of 90, the difference is 30.
    levelSavedTime = Prefs::GetFloat(PrefKeys::LevelKey(missionID), static_cast<float>(missionTime));
    timeDifference = static_cast<float>(missionTime) - levelSavedTime;
    ShowStars(StarsFor(timeDifference));
}

void MissionButtonController::ShowLock(bool locked) {
    if (!lockUI) return;
    lockUI->SetActive(locked);
    if (!locked) return;
    // The listener is appended, not replaced, so this must run once per button; ShowLevel is
    // called from Start alone. A second call would make one tap start two shakes.
    if (auto* tap = lockUI->GetComponent<Button>()) tap->listeners.push_back([this] { TapLocked(); });
}

void MissionButtonController::TapLocked() {
    Show(lockedMessageUI, "Win mission " + std::to_string(missionID - 1) + " first");
    if (!EngineSettings::Current().reducedMotion) StartRoutine(ShakeCo());
}

// A short shake from side to side, dying away; the button ends where it stood.
Routine MissionButtonController::ShakeCo() {
    constexpr float kSeconds = 0.4f, kReach = 18, kShakesPerSecond = 6;
    auto* rect = GetComponent<RectTransform>();
    if (!rect) co_return;
    // Each shake takes the next number and runs only while it is still the latest. An older loop
    // sees the changed count after its frame wait and ends without touching the position.
    const int shake = ++shakes_;
    // Only the first shake records the place. A later tap can come in mid-swing, and saving the
    // position then would let the button drift away from where it belongs.
    if (shake == 1) restingPlace_ = rect->anchoredPosition;
    for (float t = 0; t < kSeconds && shake == shakes_; t += Time::DeltaTime()) {
        // A sine of 6 swings a second, scaled by a reach that fades evenly to 0 over the 0.4
        // seconds. Halfway, at 0.2 seconds, the button moves at most 9 units to either side.
        const float swing = std::sin(t * kShakesPerSecond * 2 * 3.14159265f) * kReach * (1 - t / kSeconds);
        rect->anchoredPosition = Vector2(restingPlace_.x + swing, restingPlace_.y);
        co_await NextFrame();
    }
    // The last frame drawn may still be slightly off centre, so the exact place is restored,
    // unless a newer shake now owns the position.
    if (shake == shakes_) rect->anchoredPosition = restingPlace_;
}

void MissionButtonController::ShowStars(int stars) {
    // When the list has no sprite for this count, the picture stays as it is. Showing 3 stars
    // needs four sprites, as index 0 stands for no stars.
    if (missionStarsUI && stars < static_cast<int>(availableMissionStars.size()))
        missionStarsUI->sprite = availableMissionStars[stars];
}

void MissionButtonController::SelectMission() {
    CareerMapState& map = CareerMapManager::Shared();
    // The first tap on any button closes the guard for the whole map. It is not reopened here; the
    // next visit's fresh state does that.
    if (!map.canTap) return;
    map.canTap = false;
    PlaySfx(Sfx::kClick);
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
    // The count tells the reader how many slots belong to this level. Three dishes fill slots 0 to
    // 2, and a slot 3 stored by an earlier, longer level is left in place.
    Prefs::SetInt(PrefKeys::kAvailableProducts, static_cast<int>(availableProductsInMission.size()));
    for (size_t slot = 0; slot < availableProductsInMission.size(); ++slot)
        Prefs::SetInt(PrefKeys::CareerProductKey(static_cast<int>(slot)), availableProductsInMission[slot]);
    Prefs::SetInt(PrefKeys::kCanUseCandy, canUseCandy ? 1 : 0);
    Prefs::SetInt(PrefKeys::kLevelLocation, static_cast<int>(levelLocation));
}

Routine MissionButtonController::LoadGameCo() {
    // The level is already stored by now, so the wait only delays the scene change.
    co_await Seconds(kGameLoadDelay);
    LoadSceneDelayed();
}

void MissionButtonController::LoadSceneDelayed() { SceneManager::LoadScene(SceneNames::kGame); }
