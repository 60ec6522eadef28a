// Named states move their object relative to where the game put it, tick with
// scaled time and freeze when switched off.
#include "platform/render/Animator.h"

#include "platform/EngineComponents.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// One world step at 60 frames a second; Run counts its seconds in steps of this length.
constexpr float kFrame = 1 / 60.0f;

// The object starts at (1, 1, 0) rather than at the origin, so a state that wrote its keys as
// absolute positions would give other numbers than one that adds them as offsets.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        InstallEngineServices(world);
        object = GameObject::Create("Finger");
        object->transform().localPosition = {1, 1, 0};
        anim = object->AddComponent<Animator>();
        anim->stateNames = {"bob", "pop", "still"};
        // The tables may be shorter than stateNames. Only "bob" has a duration; "pop" has none and
        // ends with its track at 0.5 s, and "still" has neither a loop flag nor keys.
        anim->stateDurations = {1};
        anim->stateLoops = {true, false};
        anim->stateKeys = {"t=0 pos=0,0; t=0.5 pos=0,1; t=1 pos=0,0", "t=0 scale=0 rot=0; t=0.5 scale=2 rot=90"};
    }

    void Run(float seconds) {
        // Rounding to the nearest frame keeps a product that lands just under a whole number from
        // losing a step: 0.25 s is 15 steps.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) world.Step(kFrame);
    }
    Vector3 Position() const { return object->transform().localPosition; }

    World world;
    GameObject* object = nullptr;
    Animator* anim = nullptr;
};

// The animator has to keep its own offset apart from what the game writes. At 0.5 s the offset is
// 1, so y is 1 + 1 = 2; if the animator restored a position remembered from Play, the x of 5 set
// below would jump back to 1.
TEST_F(AnimatorTest, OffsetsAddToWhereverTheGameMovesTheObject) {
    anim->Play("bob");
    Run(0.5f);
    EXPECT_NEAR(Position().y, 2, 1e-3);
    object->transform().localPosition.x = 5;  // the tutorial moves its finger to a new target
    Run(0.25f);
    EXPECT_NEAR(Position().x, 5, 1e-4);
    // At 0.75 s the track is halfway from offset 1 back to 0, so y is 1 + 0.5.
    EXPECT_NEAR(Position().y, 1.5f, 1e-3);
    Run(0.25f);
    // The first and last keys are equal, so y is 1 here whether the loop has just wrapped or is
    // about to.
    EXPECT_NEAR(Position().y, 1, 1e-3);
    EXPECT_TRUE(anim->IsPlaying()) << "a looping state never ends";
}

TEST_F(AnimatorTest, OneShotStateEndsOnItsLastKeyAndTheNextStateTakesItsChangesBack) {
    object->transform().localScale = {3, 3, 1};
    anim->Play("pop");
    // Play applies the pose itself, before any step. A scale of 0 wipes out the object's own
    // scale, so (3, 3, 1) cannot be worked back from the transform and must be remembered for the
    // states that follow.
    EXPECT_EQ(object->transform().localScale, Vector3(0, 0, 0)) << "the first pose shows at once";
    Run(1);
    EXPECT_FALSE(anim->IsPlaying());
    // Scale keys multiply the object's own scale, z included: (3, 3, 1) times 2 is (6, 6, 2). The
    // state ended at 0.5 s, and its last pose stays.
    EXPECT_EQ(object->transform().localScale, Vector3(6, 6, 2));
    EXPECT_FLOAT_EQ(object->transform().localEulerAngles.z, 90);

    // "still" animates nothing, so what shows after the switch is the object's own transform,
    // restored within Play with no step between.
    anim->Play("still");
    EXPECT_EQ(anim->CurrentState(), "still");
    EXPECT_EQ(object->transform().localScale, Vector3(3, 3, 1));
    EXPECT_FLOAT_EQ(object->transform().localEulerAngles.z, 0);
    EXPECT_EQ(Position(), Vector3(1, 1, 0));
}

TEST_F(AnimatorTest, SwitchedOffOrPausedItHoldsThePose) {
    anim->Play("bob");
    Run(0.25f);
    float y = Position().y;
    anim->enabled = false;
    Run(0.5f);
    EXPECT_FLOAT_EQ(Position().y, y);

    anim->enabled = true;
    Time::SetTimeScale(0);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Position().y, y);
}

// A player who asked for reduced motion sees where an animation ends up (or a
// still frame of one that loops), never the motion itself; fades still play.
TEST_F(AnimatorTest, WithReducedMotionAStateNeverMovesItsObject) {
    // Set before Play, because Play already shows a pose and that one must not be the moving kind
    // either.
    EngineSettings::Current().reducedMotion = true;
    anim->stateNames = {"sway", "pop", "fade-in"};
    anim->stateDurations = {1};
    anim->stateLoops = {true, false, false};
    anim->stateKeys = {"t=0 pos=0.5,0 rot=10; t=0.5 pos=0,1 rot=-10; t=1 pos=0.5,0 rot=10",
                       "t=0 scale=0 rot=0; t=0.5 scale=2 rot=90", "t=0 pos=0,0 alpha=0; t=1 pos=0,2 alpha=1"};
    object->transform().localScale = {3, 3, 1};

    anim->Play("sway");
    // The step sits in the loop's increment, so the first check sees the pose straight after Play.
    // Ninety frames are one and a half rounds of the 1 s loop, which takes the check past the
    // wrap.
    for (int frame = 0; frame < 90; ++frame, Run(kFrame)) {
        ASSERT_EQ(Position(), Vector3(1.5f, 1, 0)) << "a loop stands at its first pose, frame " << frame;
        ASSERT_FLOAT_EQ(object->transform().localEulerAngles.z, 10) << frame;
    }
    EXPECT_TRUE(anim->IsPlaying());

    anim->Play("pop");
    EXPECT_EQ(Position(), Vector3(1, 1, 0)) << "the loop's offset is taken back";
    EXPECT_EQ(object->transform().localScale, Vector3(6, 6, 2)) << "a one-shot shows its last pose at once";
    EXPECT_FLOAT_EQ(object->transform().localEulerAngles.z, 90);
    // The pose is final from the start, but the state's clock runs as usual: "pop" lasts 0.5 s, so
    // it still plays at 0.25 s and has ended by 0.55 s.
    Run(0.25f);
    EXPECT_EQ(object->transform().localScale, Vector3(6, 6, 2));
    EXPECT_TRUE(anim->IsPlaying()) << "it still takes its time, for whoever waits on it";
    Run(0.3f);
    EXPECT_FALSE(anim->IsPlaying());

    anim->Play("fade-in");
    EXPECT_EQ(object->transform().localScale, Vector3(3, 3, 1));
    // Position and alpha now come from different times of one track: the offset is already the
    // last key's (0, 2), giving y = 1 + 2, while alpha is still at its first key.
    EXPECT_EQ(Position(), Vector3(1, 3, 0));
    EXPECT_FLOAT_EQ(anim->Alpha(), 0);
    Run(0.5f);
    EXPECT_EQ(Position(), Vector3(1, 3, 0));
    EXPECT_NEAR(anim->Alpha(), 0.5f, 1e-4) << "the fade plays as written";
}

// Reduced motion off, every frame shows exactly the track's pose at the
// state's time, also right after the player switched it off.
TEST_F(AnimatorTest, WithoutReducedMotionEveryFrameShowsTheTrackAsWritten) {
    // This would also catch a setting carried over from an earlier test that switched it on.
    EXPECT_FALSE(EngineSettings::Current().reducedMotion) << "off by default";
    const AnimationTrack grow("t=0 scale=1 alpha=0; t=1 scale=3 alpha=1");
    anim->stateNames = {"grow"};
    anim->stateDurations = {};
    anim->stateLoops = {};
    anim->stateKeys = {grow};
    object->transform().localScale = {2, 2, 1};
    anim->Play("grow");
    float time = 0;
    // Fifty frames are about 0.83 s, short of the track's end at 1 s, so the state is in motion
    // throughout.
    for (int frame = 0; frame < 50; ++frame) {
        // For frames 10 to 19 the scale jumps to the last key, (2, 2, 1) times 3 = (6, 6, 3). From
        // frame 20 it must match the track at the full elapsed time, so the clock may not stop or
        // restart meanwhile.
        const bool reduced = frame >= 10 && frame < 20;
        EngineSettings::Current().reducedMotion = reduced;
        world.Step(kFrame);
        // The comparisons below are exact, so time is summed from the same deltas the world hands
        // out; multiplying the frame number by kFrame could round differently.
        time += Time::DeltaTime();
        const AnimationPose pose = grow.Sample(std::min(time, 1.0f));
        const Vector3 scale = Vector3(2, 2, 1).Scaled(reduced ? grow.Sample(1).scale : pose.scale);
        ASSERT_EQ(object->transform().localScale, scale) << "frame " << frame;
        // Alpha is compared with the unreduced pose in every frame, including the ten reduced
        // ones.
        ASSERT_EQ(anim->Alpha(), pose.alpha) << "frame " << frame;
    }
}

// The default state is set after the component was added and is still picked up in the first step,
// without a call to Play.
TEST_F(AnimatorTest, DefaultStatePlaysBeforeTheFirstTickAndCopiesPlayTheirOwn) {
    anim->defaultState = "pop";
    world.Step(kFrame);
    EXPECT_EQ(anim->CurrentState(), "pop");

    GameObject* copy = Instantiate(object, {0, 0, 0});
    Animator* copied = copy->GetComponent<Animator>();
    // The copy is made while the original plays "pop", but the running state is not copied: it
    // starts with none and enters its own default in the next step.
    EXPECT_EQ(copied->CurrentState(), "");
    world.Step(kFrame);
    EXPECT_EQ(copied->CurrentState(), "pop");
}

// An unknown name neither stops nor replaces the state that is playing.
TEST_F(AnimatorTest, UnknownStateChangesNothing) {
    anim->Play("bob");
    anim->Play("dance");
    EXPECT_EQ(anim->CurrentState(), "bob");
}

// breakIt is a plain function pointer, so the lambdas in the table cannot capture anything; each
// works only on the animator it is given.
struct BrokenStates {
    const char* what;
    void (*breakIt)(Animator&);
    const char* reasonPart;
};

TEST_F(AnimatorTest, BrokenStateTablesAreReported) {
    // The baseline must be valid for the cases to mean anything. It also shows that tables shorter
    // than the three names are accepted, whereas the cases with four entries are not.
    EXPECT_EQ(anim->CheckStates(), "");
    const BrokenStates cases[] = {
        {"extra duration",
         [](Animator& a) {
             a.stateDurations = {1, 1, 1, 1};
         },
         "stateDurations has 4 entries"},
        {"extra loop flag",
         [](Animator& a) {
             a.stateLoops = {true, false, false, false};
         },
         "stateLoops has 4 entries"},
        {"extra keys", [](Animator& a) { a.stateKeys.resize(4); }, "stateKeys has 4 entries"},
        {"duplicate", [](Animator& a) { a.stateNames[2] = "bob"; }, "two states are named \"bob\""},
        {"bad track", [](Animator& a) { a.stateKeys[1] = "t=0 wiggle=1"; }, "stateKeys[1]"},
        {"unknown default", [](Animator& a) { a.defaultState = "spin"; }, "defaultState \"spin\""},
    };
    for (const BrokenStates& c : cases) {
        // Each case gets a new animator, so one case's damage cannot hide another's. Durations and
        // loop flags stay at their defaults unless the case sets them.
        GameObject* o = GameObject::Create(c.what);
        Animator* a = o->AddComponent<Animator>();
        a->stateNames = anim->stateNames;
        a->stateKeys = anim->stateKeys;
        c.breakIt(*a);
        EXPECT_NE(a->CheckStates().find(c.reasonPart), std::string::npos) << c.what << ": " << a->CheckStates();
    }
}

}  // namespace
