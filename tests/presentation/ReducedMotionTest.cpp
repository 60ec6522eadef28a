// Reduced motion ("ReducedMotionState", the "Less motion" switch): nothing bobs,
// pulses, pops or flies, and what the motion told is still shown. The switch is
// played through the pointer in the settings panel; each moving effect of the
// game is then watched with the setting off and on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/Templates.h"
#include "presentation/CoinReward.h"
#include "presentation/TextMeshController.h"
#include "tests/support/MenuScreens.h"

namespace {
using menu_screens::ClickAndWait;
using menu_screens::StartApplication;
using menu_screens::TextOf;

// How far a walking customer's height strays over its first second of walking.
float WalkingBob(GameScene& h) {
    Session().gameIsFinished = true;  // no customer of the game's own
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, 2);
    float low = 1e9f, high = -1e9f;
    // Stepping one frame at a time samples the height at each frame, so a short rise or dip inside
    // the second still widens the range.
    for (int frame = 0; frame < 60; ++frame) {
        h.Frames(1);
        low = std::min(low, c->transform().position().y);
        high = std::max(high, c->transform().position().y);
    }
    return high - low;
}

// Both directions are played in one run. The panel sets the stored value and the live setting, a
// fresh game must then walk level, and switching back must bring the bob back in the game after
// that.
TEST(ReducedMotionTest, TheSwitchInTheSettingsStopsTheWalkingBobAtOnceAndInTheNextGame) {
    GameScene h;
    StartApplication(h);
    h.Click("Button-Settings");
    EXPECT_EQ(TextOf("Switch-ReducedMotion"), "Off");
    h.Click("Switch-ReducedMotion");
    EXPECT_EQ(TextOf("Switch-ReducedMotion"), "On");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kReducedMotionState), 1);
    EXPECT_TRUE(EngineSettings::Current().reducedMotion) << "the panel itself shows it at once";
    h.Click("Button-CloseSettings");
    ClickAndWait(h, "Button-LoadFreePlay");
    // The comparison is exact: a height that changes in even one of the sampled frames fails it.
    EXPECT_EQ(WalkingBob(h), 0);

    h.Click("Button-Pause");
    ClickAndWait(h, "Button-LoadMenuFromGameScene", 0.1f);
    h.Click("Button-Settings");
    h.Click("Switch-ReducedMotion");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kReducedMotionState), 0);
    h.Click("Button-CloseSettings");
    ClickAndWait(h, "Button-LoadFreePlay");
    EXPECT_GT(WalkingBob(h), 0.05f) << "switched off, customers bob again";
}

// Runs each case below twice, with the parameter true for reduced motion and false for full
// motion. The full run proves that the effect really moves, so a still result in the other run
// means something.
class EachEffect : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Stored before the game starts, because the assertion after the start expects the live
        // setting to have followed the stored one.
        Prefs::SetInt(PrefKeys::kReducedMotionState, Still() ? 1 : 0);
        h.StartFreePlay();
        ASSERT_EQ(EngineSettings::Current().reducedMotion, Still());
    }
    bool Still() const { return GetParam(); }
    GameScene h;
};

TEST_P(EachEffect, AMoneyTextShowsItsFullSizeAndStaysPutForItsSecond) {
    // Held through a Ref because the text destroys itself during the loop, and the Ref then tests
    // false.
    Ref<GameObject> text(Instantiate(Templates::Get("Money3dText"), {0.5f, 0.5f, -1}));
    // Starts at half size, so the 1.5 expected from the first frame on can't be a leftover of the
    // starting scale.
    text->transform().localScale = {0.5f, 0.5f, 1};
    text->GetComponent<TextMeshController>()->myText = "+ $15";
    const Vector3 at = text->transform().position();
    float travel = 0;
    int frames = 0;
    // The break skips the increment, so frames counts the steps the text outlived: gone during the
    // 61st step, it reads 60. The bound of 200 ends the loop if the text never goes.
    for (; frames < 200 && text; ++frames) {
        h.Frames(1);
        if (!text) break;
        travel = std::max(travel, (text->transform().position() - at).Magnitude());
        if (Still()) EXPECT_FLOAT_EQ(text->transform().localScale.x, 1.5f) << "frame " << frames;
    }
    EXPECT_FALSE(text) << "the text goes after its time";
    if (Still()) {
        EXPECT_EQ(travel, 0);
        EXPECT_NEAR(frames, 60, 2) << "shown for the drift's second";
    } else {
        EXPECT_GT(travel, 0.5f);
    }
}

TEST_P(EachEffect, RewardCoinsReachTheCounterWithoutFlyingAndEachStillSounds) {
    Ref<GameObject> effect(Instantiate(Templates::Get("CoinsGfx"), {0.5f, 1.5f, -0.8f}));
    // A copy, since the component holding the list goes away with the effect while the number of
    // coins is still needed at the end.
    const std::vector<Ref<GameObject>> coins = effect->GetComponent<CoinReward>()->coins;
    const Vector3 goal = GameObject::FindWithTag("DummyCoinCollectionTarget")->transform().position();
    // Only the difference counts, so plays of this sound from before the effect don't matter.
    const int landedBefore = h.TimesPlayed(3);
    int inFlight = 0;  // coin frames neither where the flight starts nor on the counter
    std::vector<Vector3> before;
    for (const auto& c : coins) before.push_back(c->transform().position());
    for (int frame = 1; frame <= 200 && effect; ++frame) {
        h.Frames(1);
        if (!effect) break;
        for (size_t i = 0; i < coins.size(); ++i) {
            const Vector3 p = coins[i]->transform().position();
            const bool onCounter = std::fabs(p.x - goal.x) < 1e-4f && std::fabs(p.y - goal.y) < 1e-4f;
            // The opening pop comes first; when it ends the coins stand where it left them.
            if (frame > 62 && !(p == before[i]) && !onCounter) ++inFlight;
            // Updated in the early frames too, so that frame 63 is compared with frame 62. A coin
            // that jumps straight to the counter adds nothing to inFlight, while one that travels
            // adds one for each frame on the way.
            before[i] = p;
        }
    }
    EXPECT_FALSE(effect);
    EXPECT_EQ(h.TimesPlayed(3) - landedBefore, static_cast<int>(coins.size())) << "each coin lands with its sound";
    if (Still()) EXPECT_EQ(inFlight, 0);
    else EXPECT_GT(inFlight, 10);
}

TEST_P(EachEffect, TheLastPatienceStageShowsItsMarkWithoutThrobbing) {
    Session().gameIsFinished = true;
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, 2);
    h.Seconds(4);  // seated
    // A fifth of the full patience puts the customer in the last stage, whose mark is index 2
    // below.
    c->patience.currentCustomerPatience = c->patience.customerPatience * 0.2f;
    GameObject* bar = c->patience.patienceBarPulse.Get();
    ASSERT_NE(bar, nullptr);
    float low = 1e9f, high = -1e9f;
    for (int frame = 0; frame < 40; ++frame) {
        h.Frames(1);
        low = std::min(low, bar->transform().localScale.x);
        high = std::max(high, bar->transform().localScale.x);
    }
    ASSERT_GE(c->patience.patienceStageMarks.size(), 3u);
    EXPECT_TRUE(c->patience.patienceStageMarks[2]->activeInHierarchy()) << "the stage's mark tells the hurry";
    if (Still()) EXPECT_EQ(high, low);
    else EXPECT_GT(high - low, 0.05f * low);
}

TEST_P(EachEffect, ALeavingCustomersBubbleGoesWithoutItsPop) {
    Session().gameIsFinished = true;
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, 2);
    h.Seconds(4);
    GameObject* bubble = c->order.requestBubble.Get();
    ASSERT_TRUE(bubble->activeInHierarchy());
    // Read while the customer is still waiting, as the size that later frames are compared with.
    const float rest = bubble->transform().localScale.x;
    c->ReceiveOrder({});  // a wrong dish: the customer leaves
    int framesResized = 0;  // frames the bubble was shown at another size than its own
    for (int frame = 0; frame < 90 && bubble->activeSelf(); ++frame) {
        h.Frames(1);
        // Checked again after the step, because the bubble may have been hidden in it and its size
        // then no longer shows.
        if (bubble->activeSelf() && bubble->transform().localScale.x != rest) ++framesResized;
    }
    EXPECT_FALSE(bubble->activeSelf()) << "the bubble goes either way";
    if (Still()) EXPECT_EQ(framesResized, 0);
    else EXPECT_GT(framesResized, 5);
}

INSTANTIATE_TEST_SUITE_P(Motion, EachEffect, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
