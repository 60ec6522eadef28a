#pragma once
// One end-of-game check of the game controller: the frame tick starts a run on
// every frame of a game that has not ended, and the first ending that applies
// is taken, in this order:
//   a career game out of time short of its target fails ("Out of Time!"),
//   a career game whose target is met wins ("Success!"), with stars, prize,
//     progress and the way on to the next mission; a target met in the very
//     frame the time runs out still wins,
//     with one star, rather than leaving the game without an end;
//   a tutorial whose script has finished ends ("Congratulations!"), whatever
//     money it made;
//   a free-play game whose goal is met says "Bravo!" once and goes on.
// The check fills the end panel from the controller's fields; a career game's
// panel also tells the star rule.
#include <string>

#include "platform/core/Routine.h"

class MainGameController;

class GameEndCheck {
public:
    // One check; a failure's run lives on for the 2 s until its second sound.
    static Routine Run(MainGameController& controller);

private:
    static void FailCareer(MainGameController& controller);
    static void WinCareer(MainGameController& controller);
    static void AnnounceFreeplayGoal(MainGameController& controller);
    static void FinishTutorial(MainGameController& controller);
    // Ends the game and shows the panel with a career game's figures.
    static void ShowCareerResult(MainGameController& controller, const std::string& headline, int stars);
    static void ShowPrize(MainGameController& controller);
};
