// When a world next needs a frame: what each kind of due thing answers, how many
// frames ahead are quiet, and that passing those frames unrun leaves the world as
// running them would have (the routine wakes in the same frame).
#include "platform/core/FrameDue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/World.h"

namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kLimit = 600;

struct Sleeper : Behaviour {
    uint64_t wokeIn = 0;  // the frame the wait ended in
    Routine Wait(float seconds) {
        co_await Seconds(seconds);
        wokeIn = Time::FrameCount();
    }
    Routine EveryFrame() {
        for (;;) co_await NextFrame();
    }
};
struct Mover : Behaviour {
    void Update() override { transform().localPosition.x += Time::DeltaTime(); }
};
struct Later : Behaviour {
    double at = 0;
    double NextTickDue() const override { return at; }
};

// One frame has run (time 1/60), which started `host`; the case is set up after it.
struct Case {
    std::string what;
    std::function<void(World&, Sleeper& host)> setUp;
    int quietFrames;
};

TEST(FrameDueTest, CountsTheFramesAheadInWhichNothingIsDue) {
    auto sleeper = [](float seconds) {
        return [seconds](World&, Sleeper& host) { host.StartRoutine(host.Wait(seconds)); };
    };
    const Case cases[] = {
        {"a behaviour without ticks", [](World&, Sleeper&) {}, kLimit},
        // Waits from time 1/60 to 121/60: frames 2..120 are quiet, 121 wakes it.
        {"a 2 s wait", sleeper(2.0f), 119},
        {"a 0.5 s wait", sleeper(0.5f), 29},
        {"a 2 s wait at half speed", [&](World& w, Sleeper& h) { sleeper(2.0f)(w, h); w.timeScale = 0.5f; }, 239},
        {"a 2 s wait while paused", [&](World& w, Sleeper& h) { sleeper(2.0f)(w, h); w.timeScale = 0; }, kLimit},
        {"a 0 s wait while paused", [&](World& w, Sleeper& h) { sleeper(0.0f)(w, h); w.timeScale = 0; }, 0},
        {"a routine waiting for the next frame",
         [](World&, Sleeper& host) { host.StartRoutine(host.EveryFrame()); },
         0},
        {"a behaviour that moves every frame", [](World& w, Sleeper&) {
             GameObject::Create("M")->AddComponent<Mover>();
             w.Step(kStep);
         }, 0},
        {"a behaviour not started yet", [](World&, Sleeper&) { GameObject::Create("M")->AddComponent<Later>()->at = 1e9; }, 0},
        {"a behaviour due at unscaled time 0.5", [](World& w, Sleeper&) {
             GameObject::Create("L")->AddComponent<Later>()->at = 0.5;
             w.Step(kStep);  // started; now at 2/60
         },
         27},
        {"a destruction 0.5 s away", [](World&, Sleeper&) { Destroy(GameObject::Create("D"), 0.5f); }, 29},
    };
    for (const Case& c : cases) {
        World world;
        auto* host = GameObject::Create("Host")->AddComponent<Sleeper>();
        world.Step(kStep);
        c.setUp(world, *host);
        EXPECT_EQ(world.NextDue().QuietFramesAhead(world, kStep, kLimit), c.quietFrames) << c.what;
    }
}

TEST(FrameDueTest, ARoutineWaitingTwoSecondsIsDueAtTwoSeconds) {
    World world;
    auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
    world.Step(kStep);
    s->StartRoutine(s->Wait(2.0f));
    const FrameDue due = world.NextDue();
    EXPECT_FALSE(due.nextFrame);
    EXPECT_DOUBLE_EQ(due.gameTime, world.gameTime + 2.0);
    EXPECT_EQ(due.unscaledTime, FrameDue::kNever);
}

// Passing the quiet frames and then running one is the same as running them all:
// the wait ends in frame 121 either way, and one frame fewer leaves it waiting.
TEST(FrameDueTest, PassingTheQuietFramesWakesTheRoutineInTheSameFrame) {
    for (int passed : {118, 119}) {
        World world;
        auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
        world.Step(kStep);
        s->StartRoutine(s->Wait(2.0f));
        world.PassQuietFrames(passed, kStep);
        world.Step(kStep);
        EXPECT_EQ(world.frameCount, static_cast<uint64_t>(passed) + 2);
        EXPECT_EQ(s->wokeIn, passed == 119 ? 121u : 0u) << passed << " frames passed";
    }
    World ran;
    auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
    ran.Step(kStep);
    s->StartRoutine(s->Wait(2.0f));
    for (int i = 0; i < 120; ++i) ran.Step(kStep);
    EXPECT_EQ(s->wokeIn, 121u);
}

}  // namespace
