// The tutorial's pointer on the real "Game" scene: each step's highlight and
// finger after the step's delay, the text panel of step 9 and its button, a
// step past the script, a target that is not there, and a game that is not
// the tutorial.
#include <gtest/gtest.h>
#include <ostream>

#include <string>

#include "common/GameState.h"
#include "platform/core/GameObject.h"
#include "tests/support/GameScene.h"
#include "tests/tutorial/TutorialPointer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"

using namespace tutorial_pointer;

namespace {
// Away from every target, so a plane that did not move is seen not to.
const Vector3 kParked(0.4f, 4.2f, 0);

class TutorialPointer : public testing::Test {
protected:
    // The tutorial with its first customer seated and step 0's pointer shown;
    // then the pointer is hidden as a finished step hides it, and parked.
    void StartAndHide() {
        h.StartTutorial();
        ASSERT_EQ(h.WaitForSeatedCustomers(1, 5).size(), 1u);
        h.Seconds(1.5f);
        Manager().DisableHelperElements(false, false);
        Transform& plane = Manager().tutorialPlane->transform();
        plane.localPosition = Vector3(kParked.x, kParked.y, plane.localPosition.z);
        planeZ = plane.position().z;
    }

    static TutorialManager& Manager() { return static_cast<TutorialManager&>(*Session().tutorialManager); }

    static void ExpectPlaneParked() {
        EXPECT_FLOAT_EQ(PlanePosition().x, kParked.x);
        EXPECT_FLOAT_EQ(PlanePosition().y, kParked.y);
    }

    GameScene h;
    float planeZ = 0;
};

struct StepCase {
    int step;
    float delay;  // what the step's caller passes
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << "step " << c.step << " after " << c.delay << " s"; }

class EachStep : public TutorialPointer, public testing::WithParamInterface<StepCase> {};

// Hidden until the delay has passed, then the plane sits on the target (keeping
// its own depth) and the finger plays the step's state. A target the scene does
// not have yet (a station still to come, the patty before it is cooked) is
// stood in for by a marker of that name.
TEST_P(EachStep, PointsAtItsTargetOnceItsDelayHasPassed) {
    const StepCase& c = GetParam();
    StartAndHide();
    const std::string target = TutorialSteps::TargetOf(c.step);
    GameObject* dest = GameObject::Find(target);
    if (!dest) {
        dest = GameObject::Create(target);
        dest->transform().SetPosition(Vector3(-1.3f, 0.7f, 0.3f));
    }

    Manager().UpdateTutorialStep(c.step, c.delay);
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), c.step);
    EXPECT_EQ(LastStepLogged(), c.step);
    h.Seconds(c.delay - 0.05f);
    EXPECT_TRUE(AllHidden()) << "shown before its delay";
    ExpectPlaneParked();

    h.Seconds(0.1f);
    EXPECT_TRUE(PlaneShown());
    EXPECT_TRUE(FingerShown());
    EXPECT_FALSE(TextPanelShown());
    EXPECT_EQ(FingerState(), "Finger_Step-" + std::to_string(c.step));
    const Vector3 to = dest->transform().position();
    EXPECT_FLOAT_EQ(PlanePosition().x, to.x) << target;
    EXPECT_FLOAT_EQ(PlanePosition().y, to.y) << target;
    EXPECT_FLOAT_EQ(PlanePosition().z, planeZ) << "the plane keeps its own depth";
}

INSTANTIATE_TEST_SUITE_P(Steps, EachStep,
                         testing::Values(StepCase{0, 1}, StepCase{1, 1}, StepCase{2, 4}, StepCase{3, 1}, StepCase{4, 1},
                                         StepCase{5, 1}, StepCase{6, 1}, StepCase{7, 1}, StepCase{8, 5.5f},
                                         StepCase{10, 1}, StepCase{11, 1}),
                         [](const testing::TestParamInfo<StepCase>& info) {
                             return "Step" + std::to_string(info.param.step);
                         });

TEST_F(TutorialPointer, StepNineShowsOnlyThePanelAndItsButtonMovesOnToStepTen) {
    StartAndHide();
    Manager().UpdateTutorialStep(9, 1);
    h.Seconds(0.95f);
    EXPECT_TRUE(AllHidden());
    h.Seconds(0.1f);
    EXPECT_TRUE(TextPanelShown());
    EXPECT_FALSE(PlaneShown());
    EXPECT_FALSE(FingerShown());

    h.Click("Button-TutorialNext");
    EXPECT_FALSE(TextPanelShown());
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 10);
    EXPECT_EQ(LastStepLogged(), 10);
    h.Seconds(0.9f);
    EXPECT_TRUE(AllHidden()) << "the finger waits for step 10's delay";
    h.Seconds(0.15f);
    EXPECT_TRUE(FingerShown());
    EXPECT_TRUE(PlaneShown());
    EXPECT_EQ(FingerState(), "Finger_Step-10");
}

TEST_F(TutorialPointer, AStepPastTheScriptIsStoredAndLoggedAndShowsNothing) {
    StartAndHide();
    Manager().UpdateTutorialStep(12, 1);
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 12);
    EXPECT_EQ(LastStepLogged(), 12);
    h.Seconds(3);
    EXPECT_TRUE(AllHidden());
    ExpectPlaneParked();
}

TEST_F(TutorialPointer, ATargetThatIsNotThereLeavesThePlaneWhereItWas) {
    StartAndHide();
    h.Find("Ingredient-04")->SetActive(false);
    Manager().UpdateTutorialStep(4, 1);
    h.Seconds(1.05f);
    EXPECT_TRUE(PlaneShown());
    EXPECT_TRUE(FingerShown());
    EXPECT_EQ(FingerState(), "Finger_Step-4");
    ExpectPlaneParked();
}

// A step done before the last one's delay has passed: the last one still shows
// its own target first, then this one moves the pointer on.
TEST_F(TutorialPointer, AnEarlierStepsPointerStillShowsUntilTheNextOnesDelay) {
    StartAndHide();
    Manager().UpdateTutorialStep(3, 1);
    h.Seconds(0.5f);
    Manager().DisableHelperElements(false, false);
    Manager().UpdateTutorialStep(4, 1);
    h.Seconds(0.55f);
    EXPECT_EQ(FingerState(), "Finger_Step-3");
    EXPECT_FLOAT_EQ(PlanePosition().x, h.PositionOf("Ingredient-05").x);
    h.Seconds(0.5f);
    EXPECT_EQ(FingerState(), "Finger_Step-4");
    EXPECT_FLOAT_EQ(PlanePosition().x, h.PositionOf("Ingredient-04").x);
}

TEST_F(TutorialPointer, OutsideTheTutorialNothingMoves) {
    h.StartFreePlay();
    const Vector3 before = PlanePosition();
    h.PutOnPlate(1, "serverPlate-1");
    ASSERT_EQ(GameScene::ItemsOn(h.Find("serverPlate-1")).size(), 1u);
    h.Seconds(2);
    EXPECT_TRUE(AllHidden());
    EXPECT_EQ(PlanePosition(), before);
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), 0);
    EXPECT_EQ(LastStepLogged(), -1);
}

}  // namespace
