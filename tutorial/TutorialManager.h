#pragma once
// The tutorial's script keeper: it sets the session's step in force
// (currentTutorialStep) so the gameplay code can ask "is this the step where the
// player should do X?".
//
// What is here: the manager making itself the session's tutorialManager, the manager switching itself off outside the
// tutorial, the step change with its log line ("currentTutorialStep: N"), and the helper-hiding call every caller
// makes. The pointing finger, the highlight plane, the text panel and the twelve step routines (RunTutorialStep_0..11)
// come with the tutorial script; until then a step change is stored and logged and shows
// nothing.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Ref.h"

class TutorialManager : public Behaviour {
public:
    static void Describe(FieldBuilder<TutorialManager>&) {}

    void Awake() override;
    void Start() override;

    // Stores and logs the step; the step's pointer is shown after `delay` seconds
    // once the script is in.
    void UpdateTutorialStep(int step, float delay);
    // Hides the highlight plane and the finger (callers pass false, false).
    void DisableHelperElements(bool _tp, bool _finger);

    // Lets the third tutorial customer in 5 s from now.
    void SpawnThirdCustomer();
    Routine SpawnThirdCustomerCo();
    // Marks the tutorial finished 3 s from now; the game's end check then closes it.
    void FinishIt();
    Routine FinishItCo();
};
