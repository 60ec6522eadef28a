// Every scene load starts a fresh game session: nothing the last game left in
// the player's hand, on the tutorial's script or in the money counts reaches the
// next one, while the scene's own managers are there from the start.
#include <gtest/gtest.h>
#include <ostream>

#include <cctype>
#include <functional>
#include <string>

#include "common/GameState.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MoneyMade.h"

namespace {
struct LeftOver {
    std::string what;
    std::function<void(GameSession&)> leave;       // what the last game leaves behind
    std::function<bool(const GameSession&)> gone;  // the fresh game shows none of it
};
void PrintTo(const LeftOver& c, std::ostream* os) { *os << c.what; }

class GameSessionTest : public ::testing::TestWithParam<LeftOver> {
protected:
    void SetUp() override { h.AddScene("AudioSwitches", "presentation/AudioSwitches.json"); }
    GameHarness h;
};

// A game, then a scene that is no game (and has none of the game's managers).
TEST_P(GameSessionTest, IsGoneAfterTheNextSceneLoad) {
    h.Load("Game");
    h.Frames(2);
    GetParam().leave(Session());
    h.Load("AudioSwitches");
    EXPECT_TRUE(GetParam().gone(Session())) << GetParam().what << " outlived the game";
}

INSTANTIATE_TEST_SUITE_P(
    LeftOvers, GameSessionTest,
    ::testing::Values(LeftOver{"a candy in hand", [](GameSession& s) { s.hand.TakeCandy(); },
                               [](const GameSession& s) { return !s.hand.canDeliverCandy(); }},
                      LeftOver{"a drink in hand", [](GameSession& s) { s.hand.TakeDrink(); },
                               [](const GameSession& s) { return !s.hand.canDeliverSideRequest(); }},
                      LeftOver{"an item in hand", [](GameSession& s) { s.hand.TakeItem(); },
                               [](const GameSession& s) { return !s.hand.itemIsInHand(); }},
                      LeftOver{"a tutorial step", [](GameSession& s) { s.tutorial.MoveTo(7); },
                               [](const GameSession& s) { return s.tutorial.currentTutorialStep() == 0; }},
                      LeftOver{"the money made", [](GameSession& s) { SetMoneyMade(s.wallet, 480); },
                               [](const GameSession& s) { return s.wallet.totalMoneyMade() == 0; }}),
    [](const ::testing::TestParamInfo<LeftOver>& info) {
        std::string name;
        for (char c : info.param.what)
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

TEST(GameSession, TheNewScenesManagersAreInTheFreshSession) {
    GameHarness h;
    h.Load("Game");
    h.Load("Game");
    ASSERT_TRUE(Session().tutorialManager) << "the session was made after the scene woke";
    EXPECT_TRUE(Session().pauseManager);
    EXPECT_TRUE(Session().uiController);
}
}  // namespace
