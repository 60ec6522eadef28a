// Timed routines: waits in scaled game time, frozen at time scale 0, ending with
// their host, and routines that start routines.
#include <gtest/gtest.h>

#include "platform/core/World.h"

namespace {

struct Host : Behaviour {
    std::vector<uint64_t> frames;  // frames in which a step ran
    Routine WaitSeconds(float s) {
        frames.push_back(Time::FrameCount());
        co_await Seconds(s);
        frames.push_back(Time::FrameCount());
    }
    Routine Inner() {
        co_await NextFrame();
        frames.push_back(Time::FrameCount());
    }
    Routine Outer() {
        co_await NextFrame();
        StartRoutine(Inner());  // starts inside a routine step
        frames.push_back(Time::FrameCount());
    }
    // A local that still needs its host when the routine's frame goes.
    struct HostCheck {
        Ref<GameObject> host;
        bool* hostWasThere;
        ~HostCheck() { *hostWasThere = host.Get() != nullptr; }
    };
    Routine HoldsItsHost(bool* hostWasThere) {
        HostCheck check{Ref<GameObject>(gameObject()), hostWasThere};
        for (;;) co_await NextFrame();
    }
    Routine Forever() {
        for (;;) {
            frames.push_back(Time::FrameCount());
            co_await NextFrame();
        }
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }
    World world;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(RoutineTest, SecondsWaitEndsInTheFirstFrameThatReachesIt) {
    struct Case {
        float seconds;
        uint64_t resumeFrame;
    };
    // Started in frame 1 (time 1/60): 0.5 s later is time 31/60, frame 31.
    for (Case c : {Case{0.5f, 31}, Case{0.0f, 2}, Case{1.0f / 60, 2}, Case{4.5f, 271}}) {
        World w;
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        w.Step(1.0f / 60);
        h->StartRoutine(h->WaitSeconds(c.seconds));
        for (int i = 0; i < 400; ++i) w.Step(1.0f / 60);
        ASSERT_EQ(h->frames.size(), 2u) << c.seconds;
        EXPECT_EQ(h->frames[0], 1u);
        EXPECT_EQ(h->frames[1], c.resumeFrame) << "wait of " << c.seconds << " s";
    }
}

TEST_F(RoutineTest, WaitsStandStillWhileTheTimeScaleIsZero) {
    Step();
    host->StartRoutine(host->WaitSeconds(0.1f));
    world.timeScale = 0;
    Step(600);
    EXPECT_EQ(host->frames.size(), 1u);
    world.timeScale = 1;
    Step(6);
    EXPECT_EQ(host->frames.size(), 2u);
}

TEST_F(RoutineTest, ARoutineSuspendedInFrameNResumesNoEarlierThanNPlusOne) {
    Step();
    host->StartRoutine(host->Outer());
    Step(3);
    // Outer resumes in frame 2 and starts Inner, whose wait began in frame 2: frame 3.
    EXPECT_EQ(host->frames, (std::vector<uint64_t>{2, 3}));
}

TEST_F(RoutineTest, EndsWhenItsHostIsDestroyedOrDeactivated) {
    for (bool destroy : {true, false}) {
        World w;
        auto* h = GameObject::Create("H")->AddComponent<Host>();
        w.Step(1.0f / 60);
        h->StartRoutine(h->Forever());
        w.Step(1.0f / 60);
        EXPECT_EQ(w.RunningRoutineCount(), 1u);
        if (destroy) Destroy(h->gameObject());
        else h->gameObject()->SetActive(false);
        w.Step(1.0f / 60);
        w.Step(1.0f / 60);
        EXPECT_EQ(w.RunningRoutineCount(), 0u);
        if (!destroy) {
            size_t steps = h->frames.size();
            h->gameObject()->SetActive(true);
            w.Step(1.0f / 60);
            EXPECT_EQ(h->frames.size(), steps) << "a deactivated routine does not come back";
        }
    }
}

TEST_F(RoutineTest, ItsFrameGoesBeforeItsHostIsFreed) {
    // Every way a host goes: destroyed at the end of a frame, at once, with its
    // parent, and with the scene at shutdown.
    for (int way = 0; way < 4; ++way) {
        bool hostWasThere = false;
        {
            World w;
            GameObject* parent = GameObject::Create("Parent");
            auto* h = GameObject::Create("H")->AddComponent<Host>();
            h->transform().SetParent(&parent->transform(), false);
            w.Step(1.0f / 60);
            h->StartRoutine(h->HoldsItsHost(&hostWasThere));
            if (way == 0) Destroy(h->gameObject());
            if (way == 1) w.DestroyNow(h->gameObject());
            if (way == 2) w.DestroyNow(parent);
            w.Step(1.0f / 60);
        }
        EXPECT_TRUE(hostWasThere) << "way " << way;
    }
}

TEST_F(RoutineTest, ADisabledBehaviourKeepsItsRoutines) {
    Step();
    host->StartRoutine(host->Forever());
    host->enabled = false;
    Step(3);
    EXPECT_EQ(host->frames.size(), 4u);
}

}  // namespace
