/*
 * Steps a free-play scene frame by frame and checks how short-lived effects and backdrop
 * behaviours move, end and react to a stopped clock. Effects come from templates, or from Make,
 * which builds a bare object around one behaviour. They are followed through Ref handles that turn
 * false on destruction, so a handle is tested before it is read again. Expected frame counts
 * assume 60 frames a second. The time scale is shared state: tests set it to 0 to pause, and the
 * fixture sets it back to 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene_io/Templates.h"
#include "presentation/CoinReward.h"
#include "presentation/EnvironmentManager.h"
#include "presentation/FastDestroy.h"
#include "presentation/TextMeshController.h"
#include "presentation/TextureScroller.h"
#include "tests/support/GameScene.h"

namespace {
class EffectTest : public testing::Test {
protected:
    void SetUp() override { h.StartFreePlay(); }
    // Runs even when an ASSERT leaves a test early, so a test stopped while paused does not freeze
    // the next one.
    void TearDown() override { Time::SetTimeScale(1); }

    GameObject* MoneyText(const std::string& text, float startScale) {
        GameObject* o = Instantiate(Templates::Get("Money3dText"), {0.5f, 0.5f, -1});
        o->transform().localScale = {startScale, startScale, 1};
        // Set before any frame has run. The text reaches the TextMesh by the end of the first
        // frame, so a test steps once before reading it there.
        o->GetComponent<TextMeshController>()->myText = text;
        return o;
    }

    GameScene h;
};

// Frames the money text spends growing, then drifting, until it is gone.
struct TextLife {
    int growthFrames = 0, driftFrames = 0;
    // Stays false when the frame limit ran out first, which tells a text that never ends from one
    // that did.
    bool gone = false;
};

// Sorts each frame by comparing it with the one before: a larger x scale means growth, anything
// else drift. The size of each step is checked on the way. The text must be alive on entry, since
// its transform is read before the loop.
TextLife Watch(GameScene& h, Ref<GameObject> text, int maxFrames) {
    TextLife life;
    Vector3 scale = text->transform().localScale, at = text->transform().position();
    for (int i = 0; i < maxFrames && text; ++i) {
        h.Frames(1);
        // The text can vanish during the step, so this comes before its transform is read. That
        // last frame counts as drift.
        if (!text) {
            life.gone = true;
            ++life.driftFrames;
            break;
        }
        Vector3 s = text->transform().localScale, p = text->transform().position();
        if (s.x > scale.x) {
            EXPECT_NEAR(s.x - scale.x, 0.045f, 1e-5f);
            EXPECT_NEAR(s.y - scale.y, 0.045f, 1e-5f);
            EXPECT_EQ(s.z, scale.z);
            EXPECT_NEAR(p.y - at.y, 0.025f, 1e-5f);
            ++life.growthFrames;
        } else {
            EXPECT_NEAR(p.y - at.y, 0.005f, 1e-5f);
            ++life.driftFrames;
        }
        scale = s;
        at = p;
    }
    return life;
}

TEST_F(EffectTest, AMoneyTextGrowsFrameByFrameThenDriftsForASecond) {
    Ref<GameObject> text(MoneyText("$34", 0.6f));
    h.Frames(1);
    EXPECT_EQ(text->GetComponent<TextMesh>()->text, "$34");
    TextLife life = Watch(h, text, 200);
    // From 0.6 to 1.5 in steps of 0.045 (the first step came with the first frame).
    EXPECT_NEAR(life.growthFrames + 1, 20, 1);
    // One second of drift is 60 frames. The count starts only when growth has ended.
    EXPECT_NEAR(life.driftFrames, 60, 1);
    EXPECT_TRUE(life.gone);
}

TEST_F(EffectTest, AMoneyTextAlreadyFullSizeOnlyDrifts) {
    Ref<GameObject> text(MoneyText("- $15", 1.5f));
    TextLife life = Watch(h, text, 200);
    EXPECT_EQ(life.growthFrames, 0);
    EXPECT_NEAR(life.driftFrames, 60, 1);
    EXPECT_TRUE(life.gone);
}

TEST_F(EffectTest, WhilePausedAMoneyTextGrowsButDoesNotRunOutNorDrift) {
    Ref<GameObject> text(MoneyText("$20", 0.6f));
    Time::SetTimeScale(0);
    // Growth needs 20 frames and goes by frames, not game time, so 30 frames are enough to finish
    // it while paused.
    h.Frames(30);
    ASSERT_TRUE(text);
    EXPECT_GE(text->transform().localScale.x, 1.5f);
    const Vector3 grown = text->transform().position();
    // Five seconds' worth of frames, far beyond the one-second life, which therefore must run on
    // game time.
    h.Frames(300);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->transform().position(), grown) << "a paused money text holds still once grown";
    Time::SetTimeScale(1);
    h.Seconds(1.1f);
    EXPECT_FALSE(text);
}

// Adds the coin effect to the free-play setup; the scene supplies the tagged target that the coins
// fly to.
class CoinRewardTest : public EffectTest {
protected:
    GameObject* Coins() { return Instantiate(Templates::Get("CoinsGfx"), {0.5f, 1.5f, -0.8f}); }
};

TEST_F(CoinRewardTest, CoinsFlyOneByOneToTheCounterAndTheEffectGoes) {
    Ref<GameObject> effect(Coins());
    CoinReward* reward = effect->GetComponent<CoinReward>();
    ASSERT_EQ(reward->coins.size(), 3u);
    const Vector3 goal = GameObject::FindWithTag("DummyCoinCollectionTarget")->transform().position();
    // A copy, because the list inside the reward goes away with the effect while the loop still
    // needs its handles.
    std::vector<Ref<GameObject>> coins = reward->coins;
    std::vector<Vector3> last;
    for (auto& c : coins) last.push_back(c->transform().position());
    const float startZ = last[0].z;

    std::vector<int> started(3, -1), landed(3, -1);
    int gone = -1;
    // Sound 3 marks a landing. Counting from this base leaves out any plays from before the
    // effect.
    const int base = h.TimesPlayed(3);
    for (int frame = 1; frame <= 200 && gone < 0; ++frame) {
        h.Frames(1);
        if (!effect) {
            gone = frame;
            break;
        }
        for (size_t i = 0; i < coins.size(); ++i) {
            Vector3 p = coins[i]->transform().position();
            // After the opening animation (1 s) only a flight moves a coin.
            if (frame > 62 && started[i] < 0 && !(p == last[i])) started[i] = frame;
            last[i] = p;
        }
        // The n-th sound is taken as the landing of the n-th coin. With two sounds heard and
        // landed[0] already set, this frame is stored in landed[1].
        for (int i = 0, n = h.TimesPlayed(3) - base; i < n && i < 3; ++i)
            if (landed[i] < 0) landed[i] = frame;
    }
    const int expectedStart[] = {72, 84, 96};  // 1.2, 1.4, 1.6 s
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("coin " + std::to_string(i + 1));
        EXPECT_NEAR(started[i], expectedStart[i], 2);
        // A flight lasts 1 / 2.8 s.
        EXPECT_NEAR(landed[i] - started[i], 60 / 2.8, 1.5);
        EXPECT_FLOAT_EQ(last[i].x, goal.x);
        EXPECT_FLOAT_EQ(last[i].y, goal.y);
        EXPECT_EQ(last[i].z, startZ);
    }
    EXPECT_EQ(h.TimesPlayed(3) - base, 3);
    // The last coin lands near frame 117, so the effect outlives it by about 39 frames.
    EXPECT_NEAR(gone, 156, 2);  // 2.6 s
}

TEST_F(CoinRewardTest, APausedGameHoldsTheCoins) {
    Ref<GameObject> effect(Coins());
    // 1.25 s is frame 75, between the first start at 72 and the second at 84.
    h.Seconds(1.25f);  // the first coin is on its way
    std::vector<Vector3> held;
    for (auto& c : effect->GetComponent<CoinReward>()->coins) held.push_back(c->transform().position());
    Time::SetTimeScale(0);
    const int sounds = h.TimesPlayed(3);
    h.Frames(240);
    ASSERT_TRUE(effect);
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(effect->GetComponent<CoinReward>()->coins[i]->transform().position(), held[i]);
    EXPECT_EQ(h.TimesPlayed(3), sounds);
    Time::SetTimeScale(1);
    // 1.25 s before the pause and 1.5 s after it make 2.75 s, just past the effect's 2.6 s. The
    // paused frames must not count.
    h.Seconds(1.5f);
    EXPECT_FALSE(effect);
}

// A bare object with the given behaviour, its fields set before it wakes.
template <class T, class Setup>
T* Make(Setup setup) {
    GameObject* o = GameObject::Create("Effect");
    // Inactive objects do not wake, so setup can fill the fields before Awake reads them.
    // Activating the object afterwards runs Awake.
    o->SetActive(false);
    o->AddComponent<Renderer>();
    T* t = o->AddComponent<T>();
    setup(*t);
    o->SetActive(true);
    return t;
}

TEST_F(EffectTest, TheBackdropTakesOneOfTheFirstTwoLooks) {
    GameObject* env = h.Find("Environment");
    auto* manager = env->GetComponent<EnvironmentManager>();
    ASSERT_GE(manager->availableEnvironments.size(), 2u);
    const Material& shown = env->GetComponent<Renderer>()->material;
    EXPECT_TRUE(shown == manager->availableEnvironments[0] || shown == manager->availableEnvironments[1]);

    std::vector<Material> looks(3);
    for (int i = 0; i < 3; ++i) looks[i].name = "look-" + std::to_string(i);
    std::vector<int> picked(3, 0);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        picked[Make<EnvironmentManager>([&](EnvironmentManager& e) { e.availableEnvironments = looks; })->EnvId()]++;
        // The same seed repeats the draw, so one that gave 1 with three looks must still give 0
        // with a single look.
        Random::Seed(seed);
        auto* single = Make<EnvironmentManager>([&](EnvironmentManager& e) { e.availableEnvironments = {looks[2]}; });
        EXPECT_EQ(single->EnvId(), 0);
        EXPECT_EQ(single->GetComponent<Renderer>()->material.name, "look-2");
    }
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[1], picked[0]);  // the third look falls on the second
    EXPECT_EQ(picked[2], 0);
}

TEST_F(EffectTest, ScrollingAndSelfRemovalFollowGameTime) {
    auto* scroller = Make<TextureScroller>([](TextureScroller&) {});
    Ref<GameObject> puff(Make<FastDestroy>([](FastDestroy& f) { f.delay = 0.5f; })->gameObject());
    Renderer* r = scroller->GetComponent<Renderer>();
    h.Seconds(0.25f);
    // 0.25 s at 5 per second is 1.25. One frame moves the offset by about 0.083, so the tolerance
    // catches a scroll that is a frame off.
    EXPECT_NEAR(r->material.mainTextureOffset.y, 5 * 0.25f, 0.02f);
    EXPECT_EQ(r->material.mainTextureOffset.x, 0);
    EXPECT_TRUE(puff);

    Time::SetTimeScale(0);
    float held = r->material.mainTextureOffset.y;
    h.Seconds(2);
    EXPECT_EQ(r->material.mainTextureOffset.y, held);
    EXPECT_TRUE(puff);

    Time::SetTimeScale(1);
    // 0.25 s before the pause and 0.3 s now make 0.55 s, past the delay of 0.5 s.
    h.Seconds(0.3f);
    EXPECT_FALSE(puff);
}

}  // namespace
