// The one frame loop over a backend that only writes down what it is asked:
// the order of a frame's steps, the clock's step reaching the world, leaving
// the game and the back key answered once, and a closed game running no frame.
#include "platform/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/World.h"

namespace {
using Trace = std::vector<std::string>;

// Steps `step` seconds a frame and notes each call, with what the frame told it.
class FakeClock : public FrameClock {
public:
    explicit FakeClock(Trace& trace) : trace_(trace) {}
    float BeginFrame() override {
        trace_.push_back("clock: begin");
        return step;
    }
    // Returning 0 reports that no frames were slept through. Each `end` is copied into `ends`, so
    // a test can compare the reports of several frames afterwards.
    int AwaitNextFrame(const FrameEnd& end) override {
        trace_.push_back("clock: await");
        ends.push_back(end);
        return 0;
    }
    float step = 0.05f;
    std::vector<FrameEnd> ends;

private:
    Trace& trace_;
};

// Reports focus loss and the back key in the frames listed (counted from 1),
// closes after `openFrames` frames, and "draws" every frame it is told to.
class FakeBackend : public Backend {
public:
    explicit FakeBackend(Trace& trace) : trace_(trace), clock(trace) {}
    bool Open(std::string&) override { return true; }
    void Close() override {}
    bool PumpEvents(PointerTracker& tracker) override {
        trace_.push_back("backend: pump");
        // The count goes up before the check, so the pump that reports the closing is counted too:
        // with openFrames 3, pumps 1 to 3 return true and the fourth, at frame_ 4, returns false.
        if (++frame_ > openFrames) return false;
        // The x position names the frame it was pumped in (30 in frame 3), so a stale reading
        // shows up in the trace.
        tracker.MouseMove({10.0f * frame_, 20});
        return true;
    }
    // Reading does not clear the answer: a loop that asked twice in one frame would hear yes
    // twice, and the trace would show the hook called twice.
    bool FocusLostSinceLastCall() override { return Listed(focusLostIn); }
    bool BackPressedSinceLastCall() override { return Listed(backIn); }
    // The width changes with each pump, which shows when the loop reads it: 300 before the first
    // pump, 301 after it.
    int DrawableWidth() const override { return 300 + frame_; }
    int DrawableHeight() const override { return 500; }
    bool Present(const World& world) override {
        trace_.push_back("backend: present frame " + std::to_string(world.frameCount) + " with the pointer at x " +
                         std::to_string(static_cast<int>(world.Pointer().pointerPosition.x)));
        return Listed(drawsIn);
    }
    bool SaveScreenshot(const std::string&, std::string&) override { return false; }
    AudioDevice* Audio() override { return &silent_; }
    PrefStore* Store() override { return nullptr; }
    FrameClock& Clock() override { return clock; }

    int openFrames = 100;
    std::vector<int> focusLostIn, backIn, drawsIn;

private:
    // Frames are judged by `frame_`, which only PumpEvents raises, so a question asked before the
    // pump would be answered for the frame before.
    bool Listed(const std::vector<int>& frames) const {
        for (int f : frames)
            if (f == frame_) return true;
        return false;
    }
    Trace& trace_;
    int frame_ = 0;
    NullAudioDevice silent_;

public:
    FakeClock clock;
};

// Notes every hook, named `name`.
class NotingHooks : public FrameHooks {
public:
    // The world is kept by reference because the notes need its frame count at the moment of each
    // hook, not at construction.
    NotingHooks(Trace& trace, std::string name, const World& world)
        : trace_(trace), name_(std::move(name)), world_(world) {}
    void FrameStarting() override { Note("starting"); }
    void FocusLost() override { Note("focus lost"); }
    void BackPressed() override { Note("back"); }
    void PointerRead(const PointerFrame& reading) override {
        // The pointer is read before the world steps, so the count still stands at the frame
        // before; in the first frame it is 0 and the note says 1.
        Note("pointer at x " + std::to_string(static_cast<int>(reading.pointerPosition.x)) + " before frame " +
             std::to_string(world_.frameCount + 1));
    }
    void Stepped() override { Note("stepped frame " + std::to_string(world_.frameCount)); }
    void Presented(bool drew) override { Note(drew ? "presented, drew" : "presented, drew nothing"); }
    void FrameEnded() override { Note("ended"); }

private:
    void Note(const std::string& what) { trace_.push_back(name_ + ": " + what); }
    Trace& trace_;
    std::string name_;
    const World& world_;
};

// The order of the members matters: `backend` and `hooks` keep references to `trace`, and `loop`
// is built from `world` and `backend`, so each must be declared after what it uses.
struct LoopFixture {
    Trace trace;
    World world;
    FakeBackend backend{trace};
    FrameLoop loop{world, backend};
    PointerTracker tracker;
    NotingHooks hooks{trace, "hooks", world};
    LoopFixture() { loop.AddHooks(hooks); }
};

TEST(FrameLoopTest, AFrameRunsItsStepsInOrder) {
    LoopFixture f;
    // Everything that can happen in a frame is put into frame 1, so one trace shows the place of
    // every step.
    f.backend.focusLostIn = {1};
    f.backend.backIn = {1};
    f.backend.drawsIn = {1};
    ASSERT_TRUE(f.loop.RunFrame(f.tracker));
    const Trace expected = {
        "clock: begin",
        "hooks: starting",
        "backend: pump",
        "hooks: focus lost",
        "hooks: back",
        "hooks: pointer at x 10 before frame 1",
        "hooks: stepped frame 1",
        "backend: present frame 1 with the pointer at x 10",
        "hooks: presented, drew",
        "hooks: ended",
        "clock: await",
    };
    EXPECT_EQ(f.trace, expected);
    EXPECT_EQ(f.world.ScreenWidth(), 301) << "the backend's screen size, read after its events";
    EXPECT_EQ(f.world.ScreenHeight(), 500);
}

TEST(FrameLoopTest, TheClocksStepIsTheFramesUnscaledTime) {
    LoopFixture f;
    f.backend.clock.step = 0.05f;
    ASSERT_TRUE(f.loop.RunFrame(f.tracker));
    EXPECT_FLOAT_EQ(f.world.unscaledDeltaTime, 0.05f);
    f.backend.clock.step = 0.0125f;
    ASSERT_TRUE(f.loop.RunFrame(f.tracker));
    EXPECT_FLOAT_EQ(f.world.unscaledDeltaTime, 0.0125f);
    // The expected sum widens each float first, because double{0.05f} is not the double 0.05; the
    // plain literals would differ by far more than this comparison allows.
    EXPECT_DOUBLE_EQ(f.world.unscaledTime, double{0.05f} + double{0.0125f});
}

TEST(FrameLoopTest, TheClockHearsWhetherTheFrameDrewAndTheTimeScaleAfterIt) {
    LoopFixture f;
    f.backend.drawsIn = {2};
    f.world.targetFrameRate = 30;
    ASSERT_TRUE(f.loop.RunFrame(f.tracker));
    // Set between the two calls, so the first report must still hold scale 1 and only the second
    // 0.
    f.world.timeScale = 0;  // paused during frame 2
    ASSERT_TRUE(f.loop.RunFrame(f.tracker));
    ASSERT_EQ(f.backend.clock.ends.size(), 2u);
    EXPECT_FALSE(f.backend.clock.ends[0].drew);
    EXPECT_FLOAT_EQ(f.backend.clock.ends[0].timeScale, 1);
    EXPECT_EQ(f.backend.clock.ends[0].targetFps, 30);
    EXPECT_TRUE(f.backend.clock.ends[1].drew);
    EXPECT_FLOAT_EQ(f.backend.clock.ends[1].timeScale, 0);
}

TEST(FrameLoopTest, LeavingTheGameAndTheBackKeyReachEveryHookOnceInTheFrameAfter) {
    LoopFixture f;
    NotingHooks second(f.trace, "second", f.world);
    f.loop.AddHooks(second);
    f.backend.focusLostIn = {2};
    f.backend.backIn = {3};
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(f.loop.RunFrame(f.tracker));
    Trace keys;
    // The patterns are narrow on purpose: ": back" matches the hook's note but not "backend:
    // pump", and "before frame" leaves out the Present lines, which also give the pointer's x.
    for (const std::string& line : f.trace)
        if (line.find("focus lost") != std::string::npos || line.find(": back") != std::string::npos ||
            line.find("before frame") != std::string::npos)
            keys.push_back(line);
    // Both hooks hear of an event before either is given that frame's pointer. Frame 4 has no
    // event, so a repeated answer would appear there as an extra line.
    const Trace expected = {
        "hooks: pointer at x 10 before frame 1",
        "second: pointer at x 10 before frame 1",
        "hooks: focus lost",
        "second: focus lost",
        "hooks: pointer at x 20 before frame 2",
        "second: pointer at x 20 before frame 2",
        "hooks: back",
        "second: back",
        "hooks: pointer at x 30 before frame 3",
        "second: pointer at x 30 before frame 3",
        "hooks: pointer at x 40 before frame 4",
        "second: pointer at x 40 before frame 4",
    };
    EXPECT_EQ(keys, expected);
}

TEST(FrameLoopTest, AClosedGameRunsNoMoreFrames) {
    LoopFixture f;
    f.backend.openFrames = 3;
    // This returns only because the fourth pump says the game is closed; that attempt must leave
    // the world's count at 3.
    f.loop.RunUntilClosed(f.tracker);
    EXPECT_EQ(f.world.frameCount, 3u);
    f.trace.clear();
    // Another try after the closing pumps once more, at frame_ 5, and is refused again. The clock
    // and the starting hook still come first, since only the pump tells the loop that the game is
    // closed.
    EXPECT_FALSE(f.loop.RunFrame(f.tracker));
    const Trace expected = {"clock: begin", "hooks: starting", "backend: pump"};
    EXPECT_EQ(f.trace, expected) << "no step, no present and no wait once closed";
    EXPECT_EQ(f.world.frameCount, 3u);
}
}  // namespace
