// The game on the one frame loop, with a backend whose player leaves the window
// and presses back: a focus loss pauses the game once, the back key resumes it,
// and a recording writes each key before the frame that answers it, as a replay
// will play it.
#include "app/GameLoop.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "app/Recorder.h"
#include "platform/core/OutputFile.h"
#include "common/GameState.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/GameObject.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
using log_lines::CountOfLine;

// The headless backend, with keys the test presses.
class KeyedBackend : public HeadlessBackend {
public:
    using HeadlessBackend::HeadlessBackend;
    bool FocusLostSinceLastCall() override { return std::exchange(focusLost, false); }
    bool BackPressedSinceLastCall() override { return std::exchange(backPressed, false); }
    bool focusLost = false, backPressed = false;
};

struct KeyedGame {
    GameScene h;
    KeyedBackend backend{h.world().ScreenWidth(), h.world().ScreenHeight()};
    GameLoop loop{h.world(), backend};
    PointerTracker tracker;
    void Frames(int count) {
        for (int i = 0; i < count; ++i) ASSERT_TRUE(loop.RunFrame(tracker));
    }
};

TEST(GameLoopTest, LeavingTheWindowPausesTheGameOnceAndBackResumesIt) {
    KeyedGame g;
    g.h.StartFreePlay();
    g.Frames(2);
    ASSERT_EQ(CountOfLine("Game is Paused..."), 0);
    g.backend.focusLost = true;
    g.Frames(3);
    EXPECT_EQ(CountOfLine("Game is Paused..."), 1);
    EXPECT_TRUE(Session().isPaused);
    EXPECT_TRUE(g.h.Find("Button-Unpause")->activeInHierarchy());
    EXPECT_EQ(CountOfLine("Unpause"), 0);
    g.backend.backPressed = true;
    g.Frames(1);
    EXPECT_EQ(CountOfLine("Unpause"), 1);
    EXPECT_FALSE(Session().isPaused);
}

TEST(GameLoopTest, ARecordingWritesEachKeyBeforeTheFrameThatAnswersIt) {
    KeyedGame g;
    g.h.StartFreePlay();
    const std::string path = testing::TempDir() + "game-loop-recording-" + std::to_string(::getpid());
    OutputFile out;
    ASSERT_TRUE(out.Open(path)) << out.error();
    Recorder recorder(out);
    g.loop.RecordTo(&recorder);
    g.Frames(2);
    g.backend.focusLost = true;
    g.Frames(1);
    g.backend.backPressed = true;
    g.Frames(1);
    ASSERT_TRUE(out.Close()) << out.error();
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    ::unlink(path.c_str());
    EXPECT_EQ(written, "frames 2\nfocus-lost\nframes 1\nback\nframes 1\n");
}
}  // namespace
