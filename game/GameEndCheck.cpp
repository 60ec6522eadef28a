#include "game/GameEndCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/GameState.h"
#include "common/SoundEffect.h"
#include "common/PrefKeys.h"
#include "common/StarRule.h"
#include "game/CareerProgress.h"
#include "game/MainGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/GameVibration.h"

namespace {
constexpr float kOutOfTimeSoundGap = 2;

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowStars(MainGameController& c, int stars) {
    if (!c.resultStarsUI || stars < 0 || stars >= static_cast<int>(c.availableStarIcons.size())) return;
    c.resultStarsUI->sprite = c.availableStarIcons[stars];
}
}  // namespace

Routine GameEndCheck::Run(MainGameController& c) {
    const GameSession& session = Session();
    if (session.gameIsFinished) co_return;
    const bool career = session.gameMode == "CAREER";
    const bool targetMet = session.wallet.totalMoneyMade() >= session.requiredBalance;
    if (career && session.gameTime <= 0 && !targetMet) {
        FailCareer(c);
        co_await Seconds(kOutOfTimeSoundGap);
        PlaySfx(Sfx::kAfterTimeOut);
    } else if (career && targetMet) {
        WinCareer(c);
    } else if (session.tutorial.tutorialIsFinished()) {
        // Before the goal: a tutorial is a free-play game whose earnings may
        // have met the goal, and the goal is met again on every later frame.
        FinishTutorial(c);
    } else if (session.gameMode == "FREEPLAY" && targetMet) {
        AnnounceFreeplayGoal(c);
    }
}

void GameEndCheck::FailCareer(MainGameController& c) {
    Log::Write("Time is up! You have failed :(");
    ShowCareerResult(c, "Out of Time!", 0);
    PlaySfx(Sfx::kOutOfTime);
}

void GameEndCheck::WinCareer(MainGameController& c) {
    // The progress, the prize and the winning time reach the disk together or
    // not at all: a crash never leaves a level won without its prize.
    Prefs::Batch levelResult;
    c.saveCareerProgress();
    CareerProgress::PayPrize();
    Log::Write("Wow, You beat the level! :)");
    // A win always has time left, except when the target is met in the frame the
    // clock runs out: that win still earns the lowest star.
    ShowCareerResult(c, "Success!", std::max(1, c.GetLevelStars()));
    ShowPrize(c);
    PlaySfx(Sfx::kLevelPassed);
    GameVibration::GameWon();
    // The level map gives no star to a time at or past the limit; the win in the
    // frame the clock runs out earned one, so its time is kept just inside.
    const float limit = static_cast<float>(c.availableTime);
    CareerProgress::SaveWinTime(std::min(Time::SinceSceneLoad(), std::nextafter(limit, 0.0f)));
}

// The game goes on after its goal, so the check finds the goal met again on
// every later frame; the player hears and reads the news only the first time.
void GameEndCheck::AnnounceFreeplayGoal(MainGameController& c) {
    if (c.state.freeplayGoalAnnounced) return;
    c.state.freeplayGoalAnnounced = true;
    SetText(c.endPanelLabelUI, "Bravo!");
    Log::Write("Wow, You beat the goal in freeplay mode. But You can continue... :)");
    PlaySfx(Sfx::kLevelPassed);
    GameVibration::GameWon();
}

void GameEndCheck::FinishTutorial(MainGameController& c) {
    Log::Write("<b>Tutorial is finished!!!</b>");
    Session().gameIsFinished = true;
    SetText(c.timeText, "00:00");
    PlaySfx(Sfx::kHappy);
    SetShown(c.gameoverPanelHolder, true);
    SetText(c.missionTargetUI, "N/A");
    SetText(c.missionTimeUI, "N/A");
    ShowStars(c, 3);
    SetText(c.endPanelLabelUI, "Congratulations!");
    SetShown(c.retryButton, false);
    SetShown(c.tutorialModeIndicatorUI, true);
    if (c.tutorialIsCompletedUI) c.tutorialIsCompletedUI->gameObject()->SetActive(true);
}

void GameEndCheck::ShowCareerResult(MainGameController& c, const std::string& headline, int stars) {
    GameSession& session = Session();
    session.gameIsFinished = true;
    SetShown(c.gameoverPanelHolder, true);
    SetText(c.endPanelLabelUI, headline);
    SetText(c.missionTargetUI,
            std::to_string(session.wallet.totalMoneyMade()) + " of " + std::to_string(session.requiredBalance));
    SetText(c.missionTimeUI,
            std::to_string(static_cast<int>(Time::SinceSceneLoad())) + " of " + std::to_string(c.availableTime));
    ShowStars(c, stars);
    SetText(c.starRuleUI, StarRule::Text());
    if (c.starRuleUI) c.starRuleUI->gameObject()->SetActive(true);
}

// What the win paid, and the way on: the button looks for the next mission itself.
void GameEndCheck::ShowPrize(MainGameController& c) {
    SetText(c.prizeUI, "+" + std::to_string(Prefs::GetInt(PrefKeys::kCareerPrize)) + " coins");
    if (c.prizeUI) c.prizeUI->gameObject()->SetActive(true);
    SetShown(c.nextMissionButton, true);
}
