#pragma once
// What the tutorial's script does when the game reports something: the step
// numbers of the script live here and in TutorialSteps, nowhere else. A cue is
// worked out from the event, the step in force and whether this game is the
// tutorial; the manager carries it out.
#include "common/GameEvent.h"

struct TutorialCue {
    enum class Then {
        kNothing,
        kPartOneDone,   // the first dish is served: the second customer comes 5 s later
        kPartTwoDone,   // the coffee is served: the third customer comes 5 s later
        kTutorialDone,  // the last drink is served: the tutorial ends 3 s later
    };
    // The step's hint goes away (the step is done).
    bool hideHint = false;
    // The step that comes into force; -1: the step stays.
    int nextStep = -1;
    // Seconds before the new step's hint shows.
    float delay = 1;
    Then then = Then::kNothing;
};

namespace TutorialCues {
// The cue for `event` at step `step`; a cue that does nothing when the event
// means nothing to the script.
TutorialCue For(const GameEvent& event, int step, bool isTutorial);
}  // namespace TutorialCues
