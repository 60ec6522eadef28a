#include "game/MainGameController.h"

#include "common/FloatText.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "game/CareerProgress.h"
#include "game/GameClock.h"
#include "game/GameEndCheck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/GameVibration.h"
#include "presentation/SoundFeedback.h"

namespace {
// An unset reference is skipped, so a scene may leave out an optional object.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

// Each scene field with its unit, and what 0 (or an empty list, or no object) means.
void MainGameController::Describe(FieldBuilder<MainGameController>& f) {
    // The countdown shown during the start delay, destroyed when it ends; none: no
    // countdown, and the first customer comes 1 s after the scene loads.
    f.Field("countdownObject", &MainGameController::countdownObject)
        // Seconds of game time before a career or free-play game starts; 0: on the next frame.
        .Field("delayedStartTime", &MainGameController::delayedStartTime)
        // The tutorial's three customer templates, for steps 0, 6 and 8; a missing
        // one: that step's customer never comes.
        .Field("tutorialCustomers", &MainGameController::tutorialCustomers)
        // Shown only in the tutorial; none: nothing marks it.
        .Field("tutorialModeIndicatorUI", &MainGameController::tutorialModeIndicatorUI)
        // Money ($) a free-play game aims at; 0: the goal is met from the first frame.
        .Field("freeplayGoalBallance", &MainGameController::freeplayGoalBallance)
        // Whole seconds a career game lasts; Init replaces the scene's value with the
        // level's from the store ("careerAvailableTime"), where 0 means the game is out
        // of time at once. Free play counts up and never reads it after the countdown.
        .Field("availableTime", &MainGameController::availableTime)
        // Customer templates of career and free play, one drawn at random for each
        // newcomer; empty: nobody comes.
        .Field("customers", &MainGameController::customers)
        // One flag per seat (its length is the number of seats), all set free on Init;
        // empty: no seats, so nobody comes.
        .Field("availableSeatForCustomers", &MainGameController::availableSeatForCustomers)
        // Where each seat is, in world units, in the order of the flags; a seat
        // without a position is never given a customer.
        .Field("seatPositions", &MainGameController::seatPositions)
        // Decorations: item i shows while shop item i + 1 is owned; empty: none.
        .Field("additionalItems", &MainGameController::additionalItems)
        // The end panel, hidden until the game ends; none: no panel.
        .Field("gameoverPanelHolder", &MainGameController::gameoverPanelHolder)
        // The head-up labels: money made, the goal, the clock; none: that label is not kept.
        .Field("moneyText", &MainGameController::moneyText)
        .Field("missionText", &MainGameController::missionText)
        // The GOAL caption over missionText; both are hidden in the tutorial, whose
        // sign stands in their place; none: nothing to hide.
        .Field("missionLabelUI", &MainGameController::missionLabelUI)
        .Field("timeText", &MainGameController::timeText)
        // The end panel's labels: money against the goal, seconds against the limit,
        // the stars, the tutorial's "completed" line, the headline; none: not written.
        .Field("missionTargetUI", &MainGameController::missionTargetUI)
        .Field("missionTimeUI", &MainGameController::missionTimeUI)
        .Field("resultStarsUI", &MainGameController::resultStarsUI)
        .Field("tutorialIsCompletedUI", &MainGameController::tutorialIsCompletedUI)
        .Field("endPanelLabelUI", &MainGameController::endPanelLabelUI)
        // The end panel's retry button, hidden after the tutorial; none: nothing to hide.
        .Field("retryButton", &MainGameController::retryButton)
        // A career win's prize ("+100 coins"), shown on a win only; the star rule,
        // shown at a career game's end; the way on to the next mission, shown on a
        // win (it hides itself after the last one); none: not shown.
        .Field("prizeUI", &MainGameController::prizeUI)
        .Field("starRuleUI", &MainGameController::starRuleUI)
        .Field("nextMissionButton", &MainGameController::nextMissionButton)
        // The clock's frame, hidden in the tutorial; none: nothing to hide.
        .Field("levelTimeHolder", &MainGameController::levelTimeHolder)
        // The camera's orthographic size (world units, half the height seen) that a
        // tall screen grows from; 0: a tall screen's size is its growth alone.
        .Field("defaultCamSize", &MainGameController::defaultCamSize)
        // The height-to-width ratio the scene is laid out for; a screen more than 0.2
        // taller grows the camera; 0: every screen counts as tall.
        .Field("defaultScreenRatio", &MainGameController::defaultScreenRatio)
        // Star pictures by number of stars, index 0 to 3; a count without its
        // picture leaves the stars as they were.
        .Field("availableStarIcons", &MainGameController::availableStarIcons);
}

void MainGameController::Awake() {
    // The game's outcomes are heard while its controller lives.
    SoundFeedback::Listen(Session().events, this);
    GameVibration::Listen(Session().events, this);
    Init();
    FixCamSizeInThinDevices();
}

void MainGameController::Start() { StartRoutine(StartGameCo()); }

void MainGameController::Init() {
    GameSession& session = Session();
    Time::SetTargetFrameRate(60);

    session.maxSlotState = 6;
    SetShown(gameoverPanelHolder, false);
    session.wallet.Reset();
    session.gameIsFinished = false;
    session.gameIsStarted = false;

    state.seconds = 0;
    state.minutes = 0;
    state.freeplayGoalAnnounced = false;
    state.delay = 6;
    state.canCreateNewCustomer = false;

    for (size_t i = 0; i < availableSeatForCustomers.size(); ++i) availableSeatForCustomers[i] = true;
    ShowExtraItems();

    session.gameMode = Prefs::HasKey(PrefKeys::kGameMode) ? Prefs::GetString(PrefKeys::kGameMode) : "FREEPLAY";
    // A mode the game does not know (a damaged save) plays as free play rather
    // than with the last game's target.
    if (session.gameMode != "CAREER") session.gameMode = "FREEPLAY";
    if (session.gameMode == "FREEPLAY") {
        session.requiredBalance = freeplayGoalBallance;
        session.gameTime = 0;
        session.canUseCandy = true;
    } else {
        session.requiredBalance = Prefs::GetInt(PrefKeys::kCareerGoalBallance);
        availableTime = Prefs::GetInt(PrefKeys::kCareerAvailableTime);
        session.canUseCandy = Prefs::GetInt(PrefKeys::kCanUseCandy) == 1;
    }

    if (Prefs::GetInt(PrefKeys::kIsTutorial) == 1) {
        session.isTutorial = true;
        SetShown(tutorialModeIndicatorUI, true);
        ShowGoal(false);
        SetShown(countdownObject, false);
        SetShown(levelTimeHolder, false);
        session.gameIsStarted = true;
    } else {
        session.isTutorial = false;
        SetShown(tutorialModeIndicatorUI, false);
        ShowGoal(true);
        SetShown(countdownObject, true);
        StartRoutine(EnableDelayedStart());
    }
    session.isTutorialCustomerPresentInScene = false;
}

// The tutorial's goal is a free-play figure no player is asked to reach: its
// sign takes the GOAL's place in the top bar, while the label keeps its text.
void MainGameController::ShowGoal(bool shown) {
    SetShown(missionLabelUI, shown);
    if (missionText) missionText->gameObject()->SetActive(shown);
}

// Shop item i + 1 owned shows extra scene item i ("shopItem-1" decides item 0).
void MainGameController::ShowExtraItems() {
    for (size_t i = 0; i < additionalItems.size(); ++i)
        SetShown(additionalItems[i], Prefs::GetInt(PrefKeys::ShopItemKey(static_cast<int>(i) + 1)) == 1);
}

void MainGameController::FixCamSizeInThinDevices() {
    state.mainCam = Camera::main();
    if (!state.mainCam) {
        // The camera may not have woken yet when this runs on creation.
        if (GameObject* tagged = GameObject::FindWithTag(Tags::kMainCamera))
            state.mainCam = tagged->GetComponent<Camera>();
    }
    const World& world = World::Current();
    const int height = world.ScreenHeight();
    const int width = world.ScreenWidth();
    state.fittedWidth = width;
    state.fittedHeight = height;
    state.currentScreenRatio = static_cast<float>(height) / (static_cast<float>(width) + 0.001f);
    state.ratioDiff = state.currentScreenRatio - defaultScreenRatio;

    Log::Write("Screen.height: " + std::to_string(height));
    Log::Write("Screen.width: " + std::to_string(width));
    Log::Write("currentScreenRatio: " + FloatText(state.currentScreenRatio));
    Log::Write("ratioDiff: " + FloatText(state.ratioDiff));

    if (!state.mainCam) return;
    Camera& cam = *state.mainCam;
    if (!state.sceneCameraKept) {
        state.sceneCameraKept = true;
        state.sceneCamSize = cam.orthographicSize;
        state.sceneCamY = cam.transform().localPosition.y;
    }
    cam.orthographicSize = state.sceneCamSize;
    cam.transform().localPosition.y = state.sceneCamY;
    if (state.ratioDiff > 0.2f) {
        const float size = state.ratioDiff * 2.5f + defaultCamSize;
        const float grown = size - cam.orthographicSize;
        cam.orthographicSize = size;
        // The view grows upwards only: the kitchen keeps to the bottom edge, within
        // reach of the thumb, and the extra height shows more wall under the top bar.
        cam.transform().localPosition.y += grown;
    }
}

// Runs first in the frame tick, so the frame is drawn for the screen it is shown on.
void MainGameController::FollowScreenSize() {
    const World& world = World::Current();
    if (world.ScreenWidth() != state.fittedWidth || world.ScreenHeight() != state.fittedHeight)
        FixCamSizeInThinDevices();
}

Routine MainGameController::EnableDelayedStart() {
    co_await Seconds(delayedStartTime);
    Session().gameIsStarted = true;
    // Removing the countdown is also what lets manageClock begin to show the time.
    if (countdownObject) Destroy(countdownObject.Get());
}

// Waits out the start delay only if the countdown is showing, which Init has settled by now, and
// then one second more. With a 4.5 s delay the first customer may come after about 5.5 s, in the
// tutorial after about 1 s.
Routine MainGameController::StartGameCo() {
    if (countdownObject && countdownObject->activeInHierarchy()) co_await Seconds(delayedStartTime);
    co_await Seconds(1);
    state.canCreateNewCustomer = true;
}

void MainGameController::Update() {
    FollowScreenSize();
    GameSession& session = Session();
    TickClockAndEndCheck();
    SpawnStep();
    // Last in the tick: whatever was charged this frame has been booked.
    session.wallet.ClampAtZero();
}

// The clock, the labels and the end check run first in the tick and only while
// the game goes on, so the labels keep what they showed when it ended.
void MainGameController::TickClockAndEndCheck() {
    if (Session().gameIsFinished) return;
    manageClock();
    manageGuiTexts();
    StartRoutine(CheckGameWinState());
}

void MainGameController::manageClock() {
    GameSession& session = Session();
    if (session.gameIsFinished) return;
    const float sinceLoad = Time::SinceSceneLoad();
    if (countdownObject) {
        // Time already runs during the countdown although the box is blank: a 120 s level has
        // about 115.5 s left after a 4.5 s delay.
        session.gameTime = static_cast<float>(availableTime) - sinceLoad;
        if (timeText) timeText->text = "";
        return;
    }
    if (session.gameMode == "FREEPLAY") session.gameTime = sinceLoad;
    else if (session.gameMode == "CAREER") session.gameTime = static_cast<float>(availableTime) - sinceLoad;
    else return;
    const ClockParts parts = GameClock::Split(session.gameTime);
    state.minutes = parts.minutes;
    state.seconds = parts.seconds;
    state.remainingTime = GameClock::Text(state.minutes, state.seconds);
    if (timeText) timeText->text = state.remainingTime;
}

void MainGameController::manageGuiTexts() {
    const GameSession& session = Session();
    if (moneyText) moneyText->text = session.wallet.MoneyLabel();
    if (missionText) missionText->text = "$" + std::to_string(session.requiredBalance);
}

// Not a coroutine itself: it passes on the routine that GameEndCheck creates.
Routine MainGameController::CheckGameWinState() { return GameEndCheck::Run(*this); }

// Works from the time since load and not from gameTime. A 120 s level won at 75 s leaves 45 s,
// which earns 2 stars.
int MainGameController::GetLevelStars() {
    return CareerProgress::StarsFor(static_cast<float>(availableTime) - Time::SinceSceneLoad());
}

void MainGameController::saveCareerProgress() { CareerProgress::Advance(); }

// Each customer walks off on its own routine, so a customer removed on the way
// takes its walk with it.
void MainGameController::ForceCustomersToLeave() {
    for (GameObject* o : GameObject::FindGameObjectsWithTag(Tags::kCustomer))
        if (auto* customer = o->GetComponent<CustomerController>()) customer->StartRoutine(customer->leave());
}

void MainGameController::SpawnStep() {
    GameSession& session = Session();
    if (session.isTutorial && session.tutorialManager) {
        // A tutorial customer who left without the script letting the next one
        // in must not leave the kitchen empty for good.
        monitorAvailableSeats();
        // Fewer free seats than seats means at least one is taken: 3 free of 4 passes true, 4 of 4
        // passes false.
        session.tutorialManager->KeepCustomersComing(state.freeSeatIndex.size() < availableSeatForCustomers.size());
    }
    // The seat scan must stay in this test: it rebuilds the list indexed below, and its 0 keeps an
    // empty list from reaching the random pick.
    if (!state.canCreateNewCustomer || session.gameIsFinished || monitorAvailableSeats() == 0) return;
    if (session.isTutorial) {
        // The tutorial's customers always take the second-lowest free seat.
        if (state.freeSeatIndex.size() >= 2) createCustomer(state.freeSeatIndex[1]);
        // With a single free seat nobody is created and canCreateNewCustomer stays set, so the
        // next frame tries again.
        return;
    }
    createCustomer(state.freeSeatIndex[Random::Range(0, static_cast<int>(state.freeSeatIndex.size()))]);
}

// Seats are added in rising order, which the tutorial's pick of entry 1 relies on: with seats 0
// and 3 of 4 taken the list is 1, 2 and entry 1 is seat 2.
int MainGameController::monitorAvailableSeats() {
    state.freeSeatIndex.clear();
    for (size_t i = 0; i < availableSeatForCustomers.size(); ++i)
        if (availableSeatForCustomers[i]) state.freeSeatIndex.push_back(static_cast<int>(i));
    return state.freeSeatIndex.empty() ? 0 : -1;
}

void MainGameController::createCustomer(int _seatIndex) {
    GameSession& session = Session();
    if (session.isTutorial && session.isTutorialCustomerPresentInScene) return;
    if (_seatIndex < 0 || _seatIndex >= static_cast<int>(seatPositions.size()) ||
        _seatIndex >= static_cast<int>(availableSeatForCustomers.size()))
        return;

    Ref<GameObject> chosen;
    if (session.isTutorial) {
        const int step = session.tutorial.currentTutorialStep();
        const int index = step == 0 ? 0 : step == 6 ? 1 : step == 8 ? 2 : -1;
        if (index < 0 || index >= static_cast<int>(tutorialCustomers.size())) return;
        chosen = tutorialCustomers[index];
        session.isTutorialCustomerPresentInScene = true;
    } else {
        if (customers.empty()) return;
        chosen = customers[Random::Range(0, static_cast<int>(customers.size()))];
    }
    if (!chosen) return;

    state.canCreateNewCustomer = false;
    StartRoutine(reactiveCustomerCreation());
    availableSeatForCustomers[_seatIndex] = false;

    const Vector3 seat = seatPositions[_seatIndex];
    GameObject* customer = Instantiate(chosen.Get(), Vector3(-5, seat.y, 0.2f), Vector3());
    if (auto* controller = customer->GetComponent<CustomerController>()) {
        controller->mySeat = _seatIndex;
        controller->destination = seat;
    }
}

// Freeing a seat that is already free changes nothing. A freed seat is picked up by the next scan,
// but a new customer still has to wait for the spawn flag.
void MainGameController::FreeSeat(int seat) {
    if (seat < 0 || seat >= static_cast<int>(availableSeatForCustomers.size())) return;
    availableSeatForCustomers[seat] = true;
}

// Runs once for each customer created. It sets the flag even after the game has ended, when
// SpawnStep's own check still holds customers back.
Routine MainGameController::reactiveCustomerCreation() {
    co_await Seconds(static_cast<float>(state.delay));
    state.canCreateNewCustomer = true;
}
