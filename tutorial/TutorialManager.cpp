/*
 * Drives the tutorial's hints: game events come in through a listener, are turned into a cue from
 * the step in force, and the cue hides the current hint, opens the next step or starts a timed
 * ending. The step lives in the session's tutorial progress and takes effect at once, while its
 * hint follows in a delayed routine. Those routines run on after the step changes, so they share a
 * count of hidings to tell whether their step is already done. A flag in the session, cleared here
 * after a wait, makes way for the next scripted customer.
 */
#include "tutorial/TutorialManager.h"

#include <cstdio>
#include <string>

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "tutorial/TutorialCaptions.h"
#include "tutorial/TutorialCues.h"
#include "tutorial/TutorialSteps.h"

namespace {
// Scene references may be unset; a missing object is skipped, so callers need no check of their
// own.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void TutorialManager::Describe(FieldBuilder<TutorialManager>& f) {
    f.Field("tutorialPlane", &TutorialManager::tutorialPlane)
        .Field("finger", &TutorialManager::finger)
        .Field("tutorialTextPanel", &TutorialManager::tutorialTextPanel)
        .Field("tutorialCaptionPanel", &TutorialManager::tutorialCaptionPanel)
        .Field("tutorialCaption", &TutorialManager::tutorialCaption)
        .Field("captionSpots", &TutorialManager::captionSpots)
        .Handler("ClickOnTpNextButton", &TutorialManager::ClickOnTpNextButton);
}

void TutorialManager::Awake() {
    // The manager's object is active in every game scene, so these are reset in
    // every game, tutorial or not.
    GameSession& session = Session();
    session.tutorialManager = Ref<TutorialManager>(this);
    session.tutorial.Restart();
    session.events.Listen(this, [this](const GameEvent& event) { Hear(event); });
    // The plane object stays active from here on; the next call turns off its Renderer, which is
    // what hides it.
    SetShown(tutorialPlane, true);
    DisableHelperElements(false, false);
    SetShown(tutorialTextPanel, false);
}

void TutorialManager::Start() {
    if (!Session().isTutorial) gameObject()->SetActive(false);
}

// The step changes before the delay starts, so events are judged against the new step while its
// hint is still pending: with the patty on the grill, step 2 is in force at once but its hint
// comes 4 seconds later.
void TutorialManager::UpdateTutorialStep(int step, float delay) {
    Session().tutorial.MoveTo(step);
    Log::Write("currentTutorialStep: " + std::to_string(step));
    switch (step) {
        case 0: StartRoutine(RunTutorialStep_0(delay)); break;
        case 1: StartRoutine(RunTutorialStep_1(delay)); break;
        case 2: StartRoutine(RunTutorialStep_2(delay)); break;
        case 3: StartRoutine(RunTutorialStep_3(delay)); break;
        case 4: StartRoutine(RunTutorialStep_4(delay)); break;
        case 5: StartRoutine(RunTutorialStep_5(delay)); break;
        case 6: StartRoutine(RunTutorialStep_6(delay)); break;
        case 7: StartRoutine(RunTutorialStep_7(delay)); break;
        case 8: StartRoutine(RunTutorialStep_8(delay)); break;
        case 9: StartRoutine(RunTutorialStep_9(delay)); break;
        case 10: StartRoutine(RunTutorialStep_10(delay)); break;
        case 11: StartRoutine(RunTutorialStep_11(delay)); break;
        default: break;  // stored and logged; nothing to show
    }
}

Routine TutorialManager::RunTutorialStep_0(float _d) { return PointAtTarget(0, _d); }
Routine TutorialManager::RunTutorialStep_1(float _d) { return PointAtTarget(1, _d); }
Routine TutorialManager::RunTutorialStep_2(float _d) { return PointAtTarget(2, _d); }
Routine TutorialManager::RunTutorialStep_3(float _d) { return PointAtTarget(3, _d); }
Routine TutorialManager::RunTutorialStep_4(float _d) { return PointAtTarget(4, _d); }
Routine TutorialManager::RunTutorialStep_5(float _d) { return PointAtTarget(5, _d); }
Routine TutorialManager::RunTutorialStep_6(float _d) { return PointAtTarget(6, _d); }
Routine TutorialManager::RunTutorialStep_7(float _d) { return PointAtTarget(7, _d); }
Routine TutorialManager::RunTutorialStep_8(float _d) { return PointAtTarget(8, _d); }
Routine TutorialManager::RunTutorialStep_9(float _d) { return ShowTextPanel(_d); }
Routine TutorialManager::RunTutorialStep_10(float _d) { return PointAtTarget(10, _d); }
Routine TutorialManager::RunTutorialStep_11(float _d) { return PointAtTarget(11, _d); }

// The routines are never cancelled: a step done before the last one's delay has
// passed lets that one show its own target first, until this one moves the
// pointer on.
Routine TutorialManager::PointAtTarget(int step, float delay) {
    // Read before the wait, so a later difference means the hint was hidden meanwhile. If the
    // count is 7 when step 6 starts and the plate is handed over within its 1 second delay, the
    // count becomes 8 with step 6 still in force, and nothing is shown.
    const int hiddenBefore = timesHidden_;
    co_await Seconds(delay);
    // The plate, the coffee and the last drink end their steps without moving
    // the step on; done before the hint's delay, they need no hint.
    if (Session().tutorial.currentTutorialStep() == step && timesHidden_ != hiddenBefore) co_return;
    DisableHelperElements(true, true);
    ShowCaption(step);
    const std::string target = TutorialSteps::TargetOf(step);
    if (GameObject* dest = GameObject::Find(target)) {
        SetPosition(*dest);
    } else {
        // A scene without the station (or with it switched off) keeps the plane
        // where it was; the player is never told.
        std::fprintf(stderr, "Tutorial step %d: no active object \"%s\" to point at; the highlight stays put.\n", step,
                     target.c_str());
    }
    if (!finger) co_return;
    // The animation is chosen by step, not by target, so the finger plays it even when no target
    // was found.
    if (auto* animator = finger->GetComponent<Animator>()) animator->Play(TutorialSteps::FingerStateOf(step));
}

Routine TutorialManager::ShowTextPanel(float delay) {
    co_await Seconds(delay);
    SetShown(tutorialTextPanel, true);
}

// The caption comes and goes with the finger; a step without words shows no panel.
void TutorialManager::ShowCaption(int step) {
    // The loss is read when the caption is shown, not when the step starts; only step 5 puts it in
    // its text.
    const std::string line = TutorialCaptions::TextOf(step, Session().globalTrashLoss);
    if (tutorialCaption) tutorialCaption->text = line;
    SetShown(tutorialCaptionPanel, !line.empty());
    // The enum's values serve as indices into the scene's list: steps 0 to 5 use entry 0, later
    // ones entry 1. Reordering either side would swap the places.
    const auto spot = static_cast<size_t>(TutorialCaptions::SpotOf(step));
    if (tutorialCaptionPanel && spot < captionSpots.size())
        if (auto* rect = tutorialCaptionPanel->GetComponent<RectTransform>())
            rect->anchoredPosition = captionSpots[spot];
}

void TutorialManager::SetPosition(const GameObject& _dest) {
    if (!tutorialPlane) return;
    Transform& plane = tutorialPlane->transform();
    const Vector3 to = _dest.transform().position();
    plane.localPosition = Vector3(to.x, to.y, plane.position().z);
}

void TutorialManager::DisableHelperElements(bool _tp, bool _finger) {
    // Only hiding both counts as a step being done. Only differences in the count matter, so the
    // extra one from Awake does no harm.
    if (!_tp && !_finger) ++timesHidden_;
    if (tutorialPlane)
        if (auto* surface = tutorialPlane->GetComponent<Renderer>()) surface->enabled = _tp;
    SetShown(finger, _finger);
    // Showing the caption is left to ShowCaption, because it depends on the step having words.
    if (!_finger) SetShown(tutorialCaptionPanel, false);
}

void TutorialManager::ClickOnTpNextButton() {
    // The cast relies on Awake having stored a TutorialManager in the session.
    auto* instance = static_cast<TutorialManager*>(Session().tutorialManager.Get());
    if (!instance) return;
    SetShown(instance->tutorialTextPanel, false);
    instance->DisableHelperElements(false, false);
    // No event cue leads from step 9 to step 10; this click does.
    instance->UpdateTutorialStep(10, 1);
}

void TutorialManager::Hear(const GameEvent& event) {
    const GameSession& session = Session();
    const TutorialCue cue = TutorialCues::For(event, session.tutorial.currentTutorialStep(), session.isTutorial);
    // Hiding must come before the new step starts, or the new routine could count this hiding as
    // its own and show nothing.
    if (cue.hideHint) DisableHelperElements(false, false);
    // Step 0 is a real step, so only negative values mean the step stays. The cues that end a part
    // leave it at 6, 8 or 11.
    if (cue.nextStep >= 0) UpdateTutorialStep(cue.nextStep, cue.delay);
    switch (cue.then) {
        case TutorialCue::Then::kNothing: break;
        case TutorialCue::Then::kPartOneDone: StartRoutine(LetSecondCustomerInCo()); break;
        case TutorialCue::Then::kPartTwoDone:
            Log::Write("<b>Tutorial Part #2 is done</b>");
            SpawnThirdCustomer();
            break;
        case TutorialCue::Then::kTutorialDone:
            Log::Write("<b>Tutorial is done</b>");
            FinishIt();
            break;
    }
}

Routine TutorialManager::LetSecondCustomerInCo() {
    Log::Write("<b>Tutorial Part #1 is done</b>");
    co_await Seconds(5);
    // Five seconds is shorter than the watch's 8: if the kitchen empties at 20 as the wait begins,
    // this runs at 25, before the watch would act at 28.
    Session().isTutorialCustomerPresentInScene = false;
}

void TutorialManager::SpawnThirdCustomer() { StartRoutine(SpawnThirdCustomerCo()); }

Routine TutorialManager::SpawnThirdCustomerCo() {
    co_await Seconds(5);
    Session().isTutorialCustomerPresentInScene = false;
}

void TutorialManager::FinishIt() { StartRoutine(FinishItCo()); }

Routine TutorialManager::FinishItCo() {
    co_await Seconds(3);
    // The customer flag stays set, so no further customer is let in; once finished, the watch
    // stops waiting too.
    Session().tutorial.Finish();
}

void TutorialManager::KeepCustomersComing(bool customerInKitchen) {
    const GameSession& session = Session();
    const bool waiting = session.isTutorialCustomerPresentInScene && !session.tutorial.tutorialIsFinished();
    if (customerWatch_.CustomerIsLost(waiting, customerInKitchen, Time::GameTime())) LetCustomerComeAgain();
}

// The step goes back to the one that brings the right customer, with nothing
// shown: that customer's arrival opens its part's first step as usual.
void TutorialManager::LetCustomerComeAgain() {
    GameSession& session = Session();
    // Lost at step 3 gives 0, at step 7 gives 6, at step 10 gives 8.
    const int step = TutorialCustomerWatch::StepThatBringsACustomer(session.tutorial.currentTutorialStep());
    if (step < 0) return;
    SetShown(tutorialTextPanel, false);
    DisableHelperElements(false, false);
    if (step != session.tutorial.currentTutorialStep()) {
        // Set directly, since UpdateTutorialStep would also start the step's hint before the
        // customer is there.
        session.tutorial.MoveTo(step);
        Log::Write("currentTutorialStep: " + std::to_string(step));
    }
    // Clearing the flag also resets the watch's clock on its next look.
    session.isTutorialCustomerPresentInScene = false;
}
