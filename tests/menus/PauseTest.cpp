// Pausing the real "Game" scene with its pause button: the game stands still,
// sound goes quiet while the music plays on, and resume and restart bring it
// back the way a player expects.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/FocusPause.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "kitchen/ProductMover.h"
#include "menus/PauseManager.h"
#include "menus/UIController.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Text.h"
#include "presentation/GameSounds.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/MoneyMade.h"

namespace {
using log_lines::CountOfLine;
using Kind = AudioCall::Kind;
// The index under which EffectsPlayed() reports the button click. The tests compare whole lists
// with it, so one extra or missing sound fails them.
constexpr int kClick = 0;

class PauseTest : public ::testing::Test {
protected:
    // The mode is stored before the load, so the scene already finds free play when it starts, and
    // the audio players exist before the scene makes its first sound.
    void SetUp() override {
        h.AddAudioPlayers();
        Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
        h.Load("Game");
    }

    // The pause panel is inactive while the game runs, so it is reached
    // through its holder rather than by name.
    static GameObject* PausePanel() {
        // The panel has to be the holder's first child. The result is null when no object carries
        // the tag or the holder has no children, and the tests use it without a check.
        GameObject* holder = GameObject::FindWithTag("PausePanelUI");
        if (!holder || holder->transform().childCount() == 0) return nullptr;
        return holder->transform().GetChild(0)->gameObject();
    }

    // Reads the last master volume sent to the audio device. With no such call recorded it gives
    // -1, which matches neither the 0 of a pause nor the 1 of a running game, so a missing call
    // fails the test.
    float MasterVolume() {
        std::vector<AudioCall> calls = h.audio().Of(Kind::SetMasterVolume);
        return calls.empty() ? -1 : calls.back().volume;
    }

    // Steps one frame at a time, so it returns on the very frame the customer appears, while the
    // walk has barely begun. It gives up after 600 frames with a failure and null; callers still
    // assert on the pointer, because EXPECT does not end the test.
    CustomerController* FirstCustomer() {
        for (int i = 0; i < 600 && h.Customers().empty(); ++i) h.Frames(1);
        EXPECT_FALSE(h.Customers().empty()) << "no customer came";
        return h.Customers().empty() ? nullptr : h.Customers().front();
    }

    // GoogleTest builds a new fixture for each test, so scene, store and recorded audio calls
    // start afresh every time.
    GameScene h;
};
}  // namespace

TEST_F(PauseTest, PauseShowsThePanelAndSilencesSoundWhileTheMusicPlaysOn) {
    h.Seconds(0.5f);
    ASSERT_FALSE(PausePanel()->activeSelf());
    // The count of music starts before the pause is the baseline: if it is unchanged after the
    // pause and again after resuming, the source was never started anew.
    const size_t musicStarts = h.audio().Of(Kind::PlaySource).size();
    ASSERT_EQ(musicStarts, 1u);

    h.Click("Button-Pause");
    EXPECT_TRUE(Log::Contains("Game is Paused..."));
    EXPECT_TRUE(Session().isPaused);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(PausePanel()->activeInHierarchy());
    EXPECT_EQ(h.Find("Button-Unpause")->GetComponentInChildren<Text>()->text, "Resume");
    EXPECT_EQ(h.Find("Button-Restart")->GetComponentInChildren<Text>()->text, "Restart");
    EXPECT_EQ(MasterVolume(), 0);
    EXPECT_EQ(h.EffectsPlayed(), std::vector<int>{kClick});

    // Shorter than the opening piece: the same piece goes on, unheard.
    ASSERT_GT(AudioBank::Find(GameSounds::kMusicOpening)->Length(), 3);
    h.Seconds(2);
    EXPECT_EQ(h.audio().Of(Kind::PlaySource).size(), musicStarts);
    // Silence has to come from the master volume alone. A stopped source would lose its place in
    // the piece, and a changed source volume would mix the pause up with the player's music
    // switch.
    EXPECT_TRUE(h.audio().Of(Kind::StopSource).empty());
    EXPECT_TRUE(h.audio().Of(Kind::SetSourceVolume).empty()) << "the music switch is left alone";

    h.Click("Button-Unpause");
    EXPECT_TRUE(Log::Contains("Unpause"));
    EXPECT_FALSE(Session().isPaused);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(MasterVolume(), 1);
    EXPECT_FALSE(PausePanel()->activeSelf());
    EXPECT_EQ(h.EffectsPlayed(), (std::vector<int>{kClick, kClick}));
    EXPECT_EQ(h.audio().Of(Kind::PlaySource).size(), musicStarts) << "heard again from where it got to";
}

TEST_F(PauseTest, TheStartCountdownHoldsWhilePaused) {
    h.Seconds(2);
    Text* countdown = h.Find("Countdown")->GetComponent<Text>();
    ASSERT_EQ(countdown->text, "3");

    // The press frame still runs; the game stops with the click.
    h.Click("Button-Pause");
    // Read after the click, because the press frame still adds to the clock; a value taken before
    // it would not match.
    const float sinceLoad = Time::SinceSceneLoad();
    h.Seconds(10);
    EXPECT_EQ(Time::SinceSceneLoad(), sinceLoad);
    EXPECT_EQ(countdown->text, "3");
    EXPECT_FALSE(Session().gameIsStarted);
    EXPECT_TRUE(h.Customers().empty());

    h.Click("Button-Unpause");
    // 2 s before the pause and 2.6 s after it make about 4.6 s of game time, enough to finish the
    // countdown but too early for the first customer.
    h.Seconds(2.6f);
    EXPECT_TRUE(Session().gameIsStarted) << "the count goes on from where it stopped";
    EXPECT_TRUE(h.Customers().empty());
    CustomerController* first = FirstCustomer();
    ASSERT_NE(first, nullptr);
    // The ten paused seconds must not count: had the clock run on, the first customer would come
    // at about 15.5 s instead of 5.5 s.
    EXPECT_NEAR(Time::SinceSceneLoad(), 5.5f, 0.05f);
}

TEST_F(PauseTest, AWalkingCustomerStaysPutAndResumesItsWalk) {
    CustomerController* c = FirstCustomer();
    ASSERT_NE(c, nullptr);
    h.Seconds(0.3f);
    // The customer must still be walking here, since one already seated would stay put with or
    // without a pause.
    ASSERT_FALSE(c->isOnSeat);

    h.Click("Button-Pause");
    // Taken after the click, as the customer still moves during the press frame.
    const Vector3 at = c->transform().position();
    h.Seconds(5);
    EXPECT_EQ(c->transform().position().x, at.x);
    EXPECT_EQ(c->transform().position().y, at.y);
    EXPECT_FALSE(c->isOnSeat);

    h.Click("Button-Unpause");
    h.Frames(2);
    // Customers walk towards larger x, so two frames of movement are enough to see the walk go on.
    EXPECT_GT(c->transform().position().x, at.x);
}

TEST_F(PauseTest, PatienceAndTheNextCustomerWaitForTheGame) {
    CustomerController* c = FirstCustomer();
    ASSERT_NE(c, nullptr);
    // Waits frame by frame for the seat, at most 600 frames; the assertion below tells a timeout
    // from an arrival.
    for (int i = 0; i < 600 && !c->isOnSeat; ++i) h.Frames(1);
    ASSERT_TRUE(c->isOnSeat);
    h.Seconds(1);
    ASSERT_LT(c->patience.currentCustomerPatience, c->patience.customerPatience)
        << "patience runs down while the game runs";
    // Counted before the pause, so that a customer who arrives during the ten paused seconds shows
    // up as a larger number.
    const size_t customers = h.Customers().size();

    h.Click("Button-Pause");
    const float patience = c->patience.currentCustomerPatience;
    // Longer than the spacing between customers.
    h.Seconds(10);
    EXPECT_EQ(c->patience.currentCustomerPatience, patience);
    EXPECT_FALSE(c->isLeaving);
    EXPECT_EQ(h.Customers().size(), customers) << "no customer comes while paused";

    h.Click("Button-Unpause");
    h.Seconds(0.5f);
    EXPECT_LT(c->patience.currentCustomerPatience, patience);
}

TEST_F(PauseTest, ThePanelCoversThePauseButton) {
    h.Click("Button-Pause");
    // The second click falls on the panel, not on the button beneath. If it got through, the pause
    // line would be logged twice, as the focus test below shows for two presses, and a second
    // click would sound.
    h.Click("Button-Pause");
    EXPECT_EQ(CountOfLine("Game is Paused..."), 1);
    EXPECT_EQ(h.EffectsPlayed(), std::vector<int>{kClick});
}

// The desktop window presses the pause button when it loses focus, also when
// the game is already paused; resuming must still bring the game back.
TEST_F(PauseTest, LosingFocusWhilePausedStillResumesToARunningGame) {
    CustomerController* c = FirstCustomer();
    ASSERT_NE(c, nullptr);

    PauseOnFocusLoss();
    EXPECT_TRUE(Session().isPaused);
    EXPECT_TRUE(PausePanel()->activeInHierarchy());
    // Unlike a tap, this press is not stopped by the panel: the count of 2 shows that the pause
    // ran a second time while the time scale was already 0.
    PauseOnFocusLoss();
    EXPECT_EQ(CountOfLine("Game is Paused..."), 2);

    h.Click("Button-Unpause");
    // A pause that remembered the scale and volume it found would have kept 0 from the second
    // press and resumed into a frozen, silent game.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(MasterVolume(), 1);
    EXPECT_FALSE(PausePanel()->activeSelf());
    const float x = c->transform().position().x;
    h.Frames(2);
    EXPECT_GT(c->transform().position().x, x) << "the game runs again";
}

// One row of the restart table: the two flags choose the kind of game, and pausedFirst chooses
// between the panel's restart button and a direct call to Restart().
struct RestartCase {
    const char* name;
    bool tutorial;
    bool career;
    bool pausedFirst;
};

TEST_F(PauseTest, RestartPlaysTheSameGameAgainFromTheStart) {
    const RestartCase table[] = {
        {"free play, from the pause panel", false, false, true},
        {"career, from the pause panel", false, true, true},
        {"tutorial, from the pause panel", true, false, true},
        {"free play, never paused", false, false, false},
    };
    for (const RestartCase& row : table) {
        SCOPED_TRACE(row.name);
        // All rows share one fixture and so one store. Each row therefore writes both the tutorial
        // flag and the mode, or the row before it would leak in.
        Prefs::SetInt(PrefKeys::kIsTutorial, row.tutorial ? 1 : 0);
        if (row.career) h.SetCareerLevel(750, 150, {1, 2}, true);
        else Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
        h.Load("Game");
        // Eight seconds is past the 5.5 s at which free play gets its first customer, so the empty
        // customer list checked after the restart means something.
        h.Seconds(8);
        // Money above zero before the restart makes the later check for 0 a real one.
        SetMoneyMade(Session().wallet, 120);
        const std::string mode = Session().gameMode;
        const int goal = Session().requiredBalance;
        // Kept only to compare addresses with the pause manager of the reloaded scene; it must not
        // be dereferenced after the restart.
        const GamePause* before = Session().pauseManager.Get();
        const std::map<std::string, PrefValue> stored = h.prefs().All();
        // Loading and the earlier rows have logged lines and played clicks too; clearing both
        // records leaves just what this restart does.
        Log::Clear();
        h.audio().calls.clear();

        if (row.pausedFirst) {
            h.Click("Button-Pause");
            h.Click("Button-Restart");
        } else {
            // As the end-of-game panel's retry button does.
            ASSERT_TRUE(Session().uiController);
            Session().uiController->Restart();
            h.Frames(1);
        }

        ASSERT_TRUE(Session().pauseManager);
        EXPECT_NE(Session().pauseManager.Get(), before) << "the scene was loaded again";
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_FALSE(Session().isPaused);
        EXPECT_EQ(MasterVolume(), 1);
        EXPECT_FALSE(PausePanel()->activeSelf());
        EXPECT_TRUE(Log::Contains("Unpause"));
        // From the panel: pause, restart and the resume inside it make 3 clicks. The direct call
        // has no pause click, so 2 remain.
        const int clicks = row.pausedFirst ? 3 : 2;  // Restart resumes, which clicks once more
        EXPECT_EQ(h.EffectsPlayed(), std::vector<int>(clicks, kClick));

        EXPECT_EQ(h.prefs().All(), stored) << "restarting writes nothing";
        EXPECT_EQ(Session().gameMode, mode);
        EXPECT_EQ(Session().requiredBalance, goal);
        EXPECT_EQ(Session().isTutorial, row.tutorial);
        EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
        // Right after the load only the tutorial is already running; free play and career still
        // have their countdown ahead.
        EXPECT_EQ(Session().gameIsStarted, row.tutorial);
        EXPECT_TRUE(h.Customers().empty());
        EXPECT_LT(Time::SinceSceneLoad(), 0.05f);

        h.Seconds(1);
        EXPECT_GT(Time::SinceSceneLoad(), 0.9f) << "the new game runs";
    }
}

// The pause panel covers the kitchen: nothing can be taken through it, so the
// clock cannot be stopped to cook in peace.
TEST_F(PauseTest, NothingIsTakenFromTheKitchenThroughThePausePanel) {
    h.Seconds(5);  // past the start countdown
    // Both positions are read before the pause, so the very same drag is tried with the panel open
    // and again after it closes.
    const Vector3 bun = h.PositionOf("Ingredient-01"), plate = h.PositionOf("serverPlate-1");
    h.Click("Button-Pause");
    h.Drag(bun, plate);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("deliveryQueueItem").empty());

    h.Click("Button-Unpause");
    h.Drag(bun, plate);
    // The drag that did nothing before now delivers one item, which shows that the panel stopped
    // it and not a wrong position.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("deliveryQueueItem").size(), 1u);
}

TEST_F(PauseTest, APattyOnTheGrillCooksOnlyWhileTheGameRuns) {
    h.Seconds(5);  // past the start countdown: the dispensers give
    GameObject* patty = h.PutOnGrill(2);
    ASSERT_NE(patty, nullptr);
    h.Seconds(1);
    h.Click("Button-Pause");
    h.Seconds(10);  // longer than cooking and keeping warm together
    EXPECT_FALSE(patty->GetComponent<ProductMover>()->isProcessed) << "cooked while paused";

    h.Click("Button-Unpause");
    // 1 s before the pause and 1.5 s after it give 2.5 s, and the last second makes 3.5 s. The
    // cooking time lies between these two, so a single paused second counted by mistake would fail
    // the check at 2.5 s.
    h.Seconds(1.5f);
    EXPECT_FALSE(patty->GetComponent<ProductMover>()->isProcessed) << "2.5 s of cooking so far";
    h.Seconds(1);
    EXPECT_TRUE(patty->GetComponent<ProductMover>()->isProcessed);
}
