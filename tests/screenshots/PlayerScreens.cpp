/*
 * Describes each screen as data: the arguments that open it, the script steps that bring it up and
 * the path prefix of the panel on top. Nothing runs here; the list is built afresh on each call,
 * with the career win's arguments and steps taken from a suite script.
 */
#include "tests/screenshots/PlayerScreens.h"

#include "tests/screenshots/WindowedRun.h"

namespace player_screens {

// The literals join into one string, so each but the last needs its trailing space to keep two
// arguments apart.
const char* const kShortLevel =
    "--scene Game --set-pref gameMode=string:CAREER --set-pref careerLevelID=int:1 "
    "--set-pref careerGoalBallance=int:500 --set-pref careerAvailableTime=int:7 --set-pref careerPrize=int:50 "
    "--set-pref availableProducts=int:1 --set-pref careerProduct_0=int:2 --set-pref canUseCandy=int:0";

std::vector<PlayerScreen> All() {
    const auto [winArgs, winSteps] = windowed_run::SuiteScript("career_win_with_grill_and_coffee.script");
    // The seed is fixed because GameInPlay waits for one particular order in the log.
    const std::string freePlay = "--scene Game --set-pref gameMode=string:FREEPLAY --seed 7";
    return {
        {"Menu", "--scene Menu --set-pref PlayerMoney=int:250", "wait 0.5\n", ""},
        {"LevelSelection", "--scene LevelSelection --set-pref PlayerMoney=int:250", "wait 0.5\n", ""},
        {"Shop", "--scene Shop --set-pref PlayerMoney=int:250", "wait 0.5\n", ""},
        {"BuyCoinPack", "--scene BuyCoinPack --set-pref PlayerMoney=int:250", "wait 0.5\n", ""},
        // Two customers wait with their bubbles, bars and faces.
        {"GameInPlay", freePlay, "wait-log \"would like a Egg Sandwich\" 20\nwait 2\n", ""},
        {"Pause", freePlay, "wait 6\nclick Button-Pause\nwait 0.3\n", "PauseUI/"},
        {"CareerWin", winArgs, winSteps + "wait 0.5\n", "GameOverUI/"},
        {"CareerTimeOut", kShortLevel, "wait-log \"Time is up!\" 12\nwait 0.5\n", "GameOverUI/"},
    };
}

}  // namespace player_screens
