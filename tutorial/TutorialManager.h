#pragma once
// The tutorial's script keeper: it moves the step in force (the session's
// tutorial progress) as the game reports what the player did, and shows each
// step's pointer: after the step's delay the highlight plane moves to the
// step's target and the finger plays the step's animation ("Finger_Step-N"); step 9 shows the text panel instead.
// Each step's caption (TutorialCaptions) comes and goes with its finger.
// Outside the tutorial the manager switches itself off and shows nothing.
#include <vector>

#include "common/GameEvent.h"
#include "common/TutorialScript.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tutorial/TutorialCustomerWatch.h"

class GameObject;
class Text;

class TutorialManager : public Behaviour, public TutorialScript {
public:
    // Set by the scene.
    Ref<GameObject> tutorialPlane;         // highlights the target; stays active, only its Renderer is switched
    Ref<GameObject> finger;                // the pointing finger, an Animator with the "Finger_Step-N" states
    Ref<GameObject> tutorialTextPanel;     // step 9's explanation, with a button bound to ClickOnTpNextButton
    Ref<GameObject> tutorialCaptionPanel;  // shown with the finger: the panel behind the caption
    Ref<Text> tutorialCaption;             // the step's line (TutorialCaptions), on that panel
    // The panel's anchoredPosition at each CaptionSpot (canvas units); none: it stays put.
    std::vector<Vector2> captionSpots;

    static void Describe(FieldBuilder<TutorialManager>& f);

    void Awake() override;
    void Start() override;

    // Stores and logs the step ("currentTutorialStep: N") and starts its routine
    // with `delay` seconds; a step outside 0 to 11 starts none.
    void UpdateTutorialStep(int step, float delay) override;

    // Each waits `_d` seconds of game time, then shows the plane and the finger
    // at the step's target (RunTutorialStep_9: the text panel).
    Routine RunTutorialStep_0(float _d);
    Routine RunTutorialStep_1(float _d);
    Routine RunTutorialStep_2(float _d);
    Routine RunTutorialStep_3(float _d);
    Routine RunTutorialStep_4(float _d);
    Routine RunTutorialStep_5(float _d);
    Routine RunTutorialStep_6(float _d);
    Routine RunTutorialStep_7(float _d);
    Routine RunTutorialStep_8(float _d);
    Routine RunTutorialStep_9(float _d);
    Routine RunTutorialStep_10(float _d);
    Routine RunTutorialStep_11(float _d);

    // The plane goes to the x and y of `_dest` and keeps its own z.
    void SetPosition(const GameObject& _dest);
    // Switches the plane's rendering and the finger (callers pass false, false).
    void DisableHelperElements(bool _tp, bool _finger);
    // The text panel's button: hides the panel and moves on to step 10.
    void ClickOnTpNextButton();

    // What the script does when the game reports something (see TutorialCues).
    void Hear(const GameEvent& event);

    // Logs that the first part is done and lets the second customer in 5 s from now.
    Routine LetSecondCustomerInCo();
    // Lets the third tutorial customer in 5 s from now.
    void SpawnThirdCustomer();
    Routine SpawnThirdCustomerCo();
    // Marks the tutorial finished 3 s from now; the game's end check then closes it.
    void FinishIt() override;
    Routine FinishItCo();

    // Called by the game controller every frame of the tutorial with whether a
    // customer holds a seat: a tutorial customer that left without the script
    // letting the next one in is followed by another (see TutorialCustomerWatch).
    void KeepCustomersComing(bool customerInKitchen) override;

private:
    Routine PointAtTarget(int step, float delay);
    Routine ShowTextPanel(float delay);
    void ShowCaption(int step);
    void LetCustomerComeAgain();

    TutorialCustomerWatch customerWatch_;
    // How many times the pointer was hidden because a step was done: a step's
    // routine that finds its own step still in force but done since it started
    // shows nothing, so no hint is left pointing at a task already done.
    int timesHidden_ = 0;
};
