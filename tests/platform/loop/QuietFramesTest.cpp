// The loop over a world that has nothing due for a while: a sleeping clock is
// told how many frames ahead are quiet only after a frame that drew nothing new
// with the pointer at rest, and the frames it slept through pass unrun (the
// world's clock moves, the hooks hear it); a clock that cannot sleep has each
// quiet frame passed unshown, and the frame that is due runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/World.h"
#include "platform/loop/FrameLoop.h"

namespace {

constexpr float kStep = 1.0f / 60;

struct Sleeper : Behaviour {
    uint64_t wokeIn = 0;
    Routine Wait(float seconds) {
        co_await Seconds(seconds);
        wokeIn = Time::FrameCount();
    }
};

class ScriptedClock : public FrameClock {
public:
    float BeginFrame() override { return kStep; }
    int AwaitNextFrame(const FrameEnd& end) override {
        ends.push_back(end);
        return sleeps ? end.quietFrames : 0;  // sleeps through every quiet frame
    }
    int LongestSleep() const override { return sleeps ? 1000 : 0; }
    bool PassesQuietFrames() const override { return !sleeps; }
    bool sleeps = true;
    std::vector<FrameEnd> ends;
};

// No input; draws in the frames listed (counted by Present calls, from 1).
class StillBackend : public Backend {
public:
    bool Open(std::string&) override { return true; }
    void Close() override {}
    bool PumpEvents(PointerTracker&) override { return true; }
    bool FocusLostSinceLastCall() override { return false; }
    bool BackPressedSinceLastCall() override { return false; }
    int DrawableWidth() const override { return 1080; }
    int DrawableHeight() const override { return 1800; }
    bool Present(const World& world) override {
        presented.push_back(world.frameCount);
        return presented.size() <= drawnFrames;
    }
    bool SaveScreenshot(const std::string&, std::string&) override { return false; }
    AudioDevice* Audio() override { return &silent_; }
    PrefStore* Store() override { return nullptr; }
    FrameClock& Clock() override { return clock; }

    size_t drawnFrames = 1;
    std::vector<uint64_t> presented;  // the world's frame count at each Present
    ScriptedClock clock;

private:
    NullAudioDevice silent_;
};

struct PassedCount : FrameHooks {
    void QuietFramesPassed(int count) override { passed.push_back(count); }
    std::vector<int> passed;
};

// Frame 1 starts the sleeper, which waits 2 s from time 1/60: it wakes in frame 121.
TEST(QuietFramesTest, ASleepingClockSleepsThroughTheQuietFramesAfterAFrameThatDrewNothing) {
    World world;
    auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
    StillBackend backend;
    backend.drawnFrames = 2;  // frames 1 and 2 draw
    FrameLoop loop(world, backend);
    PassedCount hooks;
    loop.AddHooks(hooks);
    PointerTracker tracker;
    loop.RunFrame(tracker);
    s->StartRoutine(s->Wait(2.0f));
    loop.RunFrame(tracker);  // frame 2 drew: nothing asked
    loop.RunFrame(tracker);  // frame 3 drew nothing: frames 4..120 are quiet
    ASSERT_EQ(backend.clock.ends.size(), 3u);
    EXPECT_EQ(backend.clock.ends[1].quietFrames, 0);
    EXPECT_EQ(backend.clock.ends[2].quietFrames, 117);
    EXPECT_EQ(hooks.passed, std::vector<int>{117});
    EXPECT_EQ(world.frameCount, 120u);
    loop.RunFrame(tracker);
    EXPECT_EQ(s->wokeIn, 121u);
}

TEST(QuietFramesTest, APointerHeldDownKeepsEveryFrame) {
    World world;
    StillBackend backend;
    FrameLoop loop(world, backend);
    PointerTracker tracker;
    loop.RunFrame(tracker);
    tracker.MouseDown({5, 5});
    for (int i = 0; i < 3; ++i) loop.RunFrame(tracker);
    for (const FrameEnd& end : backend.clock.ends) EXPECT_EQ(end.quietFrames, 0);
    tracker.MouseUp({5, 5});
    loop.RunFrame(tracker);  // the release
    EXPECT_EQ(backend.clock.ends.back().quietFrames, 0);
    loop.RunFrame(tracker);  // at rest: nothing is due in this world
    EXPECT_EQ(backend.clock.ends.back().quietFrames, 1000);
}

TEST(QuietFramesTest, AClockThatCannotSleepHasTheQuietFramesPassedUnshown) {
    World world;
    auto* s = GameObject::Create("S")->AddComponent<Sleeper>();
    StillBackend backend;
    backend.clock.sleeps = false;
    FrameLoop loop(world, backend);
    PointerTracker tracker;
    loop.RunFrame(tracker);
    s->StartRoutine(s->Wait(2.0f));
    for (int i = 0; i < 130; ++i) loop.RunFrame(tracker);
    EXPECT_EQ(s->wokeIn, 121u);
    // Frame 1 drew; frame 2 ran and drew nothing; 3..120 passed; 121 ran, and what
    // it changed is shown in it; the frames after it ran once and pass again.
    ASSERT_GE(backend.presented.size(), 3u);
    EXPECT_EQ(backend.presented[0], 1u);
    EXPECT_EQ(backend.presented[1], 2u);
    EXPECT_EQ(backend.presented[2], 121u);
    EXPECT_EQ(world.frameCount, 131u);
    EXPECT_TRUE(backend.clock.ends[5].passed);
}

}  // namespace
