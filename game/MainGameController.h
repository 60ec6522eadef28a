#pragma once
// The game scene's controller (object tagged "GameController"). It sets the
// game session (common/GameSession.h) up from the mode and level the menus
// saved, fits the camera to tall screens, runs the start delay, fills free seats
// with customers and takes back the seats they leave. On every frame of a game
// that has not ended it runs the clock, the head-up texts and one end check
// (GameEndCheck), which ends the game and fills the end panel.
#include <string>
#include <vector>

#include "common/SeatKeeper.h"
#include "game/GameControllerState.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Material.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;
class Text;
class Image;

class MainGameController : public Behaviour, public SeatKeeper {
public:
    // Set by the scene (units and what 0 means: Describe, in the .cpp).
    Ref<GameObject> countdownObject;
    float delayedStartTime = 4.5f;
    std::vector<Ref<GameObject>> tutorialCustomers;
    Ref<GameObject> tutorialModeIndicatorUI;
    int freeplayGoalBallance = 10000;
    int availableTime = 0;  // seconds; a career game reads it from the store
    std::vector<Ref<GameObject>> customers;
    std::vector<bool> availableSeatForCustomers;  // all free on Init; customers take and free them
    std::vector<Vector3> seatPositions;
    std::vector<Ref<GameObject>> additionalItems;
    Ref<GameObject> gameoverPanelHolder;
    Ref<Text> moneyText;
    Ref<Text> missionText;
    Ref<GameObject> missionLabelUI;
    Ref<Text> timeText;
    Ref<Text> missionTargetUI;
    Ref<Text> missionTimeUI;
    Ref<Image> resultStarsUI;
    Ref<Text> tutorialIsCompletedUI;
    Ref<Text> endPanelLabelUI;
    Ref<GameObject> retryButton;
    Ref<Text> prizeUI;
    Ref<Text> starRuleUI;
    Ref<GameObject> nextMissionButton;
    Ref<GameObject> levelTimeHolder;
    float defaultCamSize = 5.05f;
    float defaultScreenRatio = 1.6666f;
    std::vector<Sprite> availableStarIcons;

    // Worked out or counted while the game runs.
    GameControllerState state;

    static void Describe(FieldBuilder<MainGameController>& f);

    void Awake() override;
    void Start() override;
    void Update() override;

    void Init();
    // Fits the camera to the screen as it is now; run on creation and again
    // whenever the screen changes size (the phone turned, the window resized).
    void FixCamSizeInThinDevices();
    Routine EnableDelayedStart();

    // -1 when at least one seat is free, 0 when none is; rebuilds state.freeSeatIndex.
    int monitorAvailableSeats();
    void createCustomer(int _seatIndex);
    // A customer gone off the screen gives its seat back.
    void FreeSeat(int seat) override;
    Routine reactiveCustomerCreation();

    // The clock: gameTime, the minutes and seconds and the TIME text (empty while
    // the countdown exists, so all through the tutorial).
    void manageClock();
    // MONEY and GOAL follow the session's money and target.
    void manageGuiTexts();
    // One end check; the frame tick starts a run on every frame until the game ends.
    Routine CheckGameWinState();
    // Stars for the time left on a career clock: 0 to 3.
    int GetLevelStars();
    // A career win opens the next level when this one was the furthest reached.
    void saveCareerProgress();
    // Sends every customer not yet leaving on its way out.
    void ForceCustomersToLeave();

private:
    Routine StartGameCo();
    void FollowScreenSize();
    void TickClockAndEndCheck();
    void SpawnStep();
    void ShowExtraItems();
    void ShowGoal(bool shown);
};
