// The main menu standing still, played from "Init" as the application opens it:
// once the intro has settled nothing is due but the music's next piece, and a
// menu whose quiet frames are passed unrun (as a window sleeps through them)
// plays on exactly as one whose frames all run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Tags.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/support/MenuScreens.h"

namespace {

constexpr float kStep = 1.0f / 60;

TEST(MenuIdleTest, AfterTheIntroNothingIsDueButTheMusicsNextPiece) {
    GameScene h;
    menu_screens::StartApplication(h);
    h.Seconds(1);
    const FrameDue due = h.world().NextDue();
    EXPECT_FALSE(due.nextFrame);
    EXPECT_EQ(due.gameTime, FrameDue::kNever);
    const auto* music = GameObject::FindWithTag(Tags::kMusicPlayer)->GetComponent<AudioSource>();
    ASSERT_TRUE(music->isPlaying());
    EXPECT_EQ(due.unscaledTime, music->EndsAt());
    EXPECT_GT(due.unscaledTime, h.world().unscaledTime + 1);
}

struct Played {
    std::vector<std::string> log;
    size_t soundCalls = 0;
    std::vector<std::string> pieces;  // the clips the music source was given
    uint64_t frames = 0;
    int framesRun = 0;
};

// 40 s on the menu (the opening piece ends on the way), then the shop.
Played PlayMenu(bool passQuietFrames) {
    GameScene h;
    menu_screens::StartApplication(h);
    Played p;
    const uint64_t end = h.world().frameCount + 40 * 60;
    while (h.world().frameCount < end) {
        const int quiet = h.world().NextDue().QuietFramesAhead(h.world(), kStep, static_cast<int>(end - h.world().frameCount));
        if (passQuietFrames && quiet > 0) {
            h.world().PassQuietFrames(quiet, kStep);
        } else {
            h.Frames(1);
            ++p.framesRun;
        }
    }
    menu_screens::ClickAndWait(h, "Button-LoadShop");
    EXPECT_EQ(menu_screens::ActiveScene(), "Shop");
    p.log = Log::Lines();
    p.soundCalls = h.audio().calls.size();
    for (const AudioCall& c : h.audio().Of(AudioCall::Kind::PlaySource)) p.pieces.push_back(c.clip);
    p.frames = h.world().frameCount;
    return p;
}

TEST(MenuIdleTest, PassingTheQuietFramesPlaysTheSameMenu) {
    const Played ran = PlayMenu(false);
    const Played passed = PlayMenu(true);
    EXPECT_EQ(passed.log, ran.log);
    EXPECT_EQ(passed.soundCalls, ran.soundCalls);
    EXPECT_EQ(passed.pieces, ran.pieces);
    EXPECT_GE(ran.pieces.size(), 2u) << "the opening piece should have ended and the loop piece begun";
    EXPECT_EQ(passed.frames, ran.frames);
    // Only the frames in which something was due ran: the music's next piece.
    EXPECT_LT(passed.framesRun, 10);
    EXPECT_EQ(ran.framesRun, 40 * 60);
}

}  // namespace
