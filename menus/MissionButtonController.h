#pragma once
// One level button of the career map. It carries the whole level (target, time
// limit, reward, candy, environment, dishes), shows it, shows whether it may be
// played and the stars of its best win, and on a tap writes the level to the
// store for the game scene and starts the game.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Button.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"

class MissionButtonController : public Behaviour {
public:
    enum class environments { Environment_1 = 0, Environment_2 = 1 };

    int missionID = 1;  // level id from 1; also its place in the unlocking order
    std::string missionName = "Mission Name";
    int missionTarget = 1000;  // money to make
    int missionTime = 120;     // time limit, whole seconds
    int missionReward = 150;   // coins for passing
    bool canUseCandy = true;
    environments levelLocation = environments::Environment_1;
    std::vector<int> availableProductsInMission;  // dish numbers from 1, in slot order

    Ref<Button> missionButton;
    Ref<Text> missionNumberUI;
    Ref<Text> missionNameUI;
    Ref<Text> missionTargetUI;
    Ref<Text> missionTimeUI;
    Ref<Text> missionPrizeUI;
    Ref<Image> missionStarsUI;
    std::vector<Sprite> availableMissionStars;  // 0 = no stars, then 1, 2 and 3 stars
    // Shown over a locked level: its lock, and a button of its own that answers
    // a tap (the level's button stays unpressable); none: a locked level says nothing.
    Ref<GameObject> lockUI;
    Ref<Text> lockedMessageUI;  // the map's line that says what opens a tapped locked level

    static void Describe(FieldBuilder<MissionButtonController>& f);

    void Awake() override;
    void Start() override;

    // The button's handler: chooses this level.
    void SelectMission();
    // A tap on the lock: says which win opens the level ("Win mission 4 first")
    // and shakes the button, or only says it when the player wants less motion.
    void TapLocked();
    // Opens the game scene for the chosen level.
    void LoadSceneDelayed();

    // The star sprite for `timeDifference` seconds to spare at the best win.
    static int StarsFor(float timeDifference);
    // Everything the game scene reads of this level, in the order the game has
    // always written it; the end panel's next-mission button writes it too.
    void WriteLevel() const;

    // Seconds between choosing a level and its game.
    static constexpr float kGameLoadDelay = 0.5f;

private:
    void ShowLevel();
    void ShowStars(int stars);
    Routine LoadGameCo();
    void ShowLock(bool locked);
    Routine ShakeCo();

    float levelSavedTime = 0;  // the best winning time read on start
    float timeDifference = 0;  // time limit minus that time
    int shakes_ = 0;           // taps on the lock so far: a new tap's shake replaces the last one's
    Vector2 restingPlace_;     // where the button stands when it is not shaking
};
