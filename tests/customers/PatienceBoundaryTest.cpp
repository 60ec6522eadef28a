// A customer's patience exactly at half and at a quarter of full, and a hair on
// either side: the mood, the bar's colour, its stage mark, the last quarter's
// throb, the happy effect at payment and the frame in which an empty bar sends
// the customer away. Patience is set directly, so every boundary is met exactly.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"
#include "tests/support/GameScene.h"

namespace {
const Vector3 kSeat{0.75f, 2.6f, 0.2f};
// A seat a step from where customers appear: the customer sits in its first frame.
const Vector3 kNearSeat{-4.99f, 2.6f, 0.2f};
constexpr float kFull = 30;  // Customer-Ann's full patience

float Above(float v) { return std::nextafter(v, std::numeric_limits<float>::infinity()); }
float Below(float v) { return std::nextafter(v, -std::numeric_limits<float>::infinity()); }

class PatienceBoundary : public ::testing::Test {
protected:
    void SetUp() override {
        h.Load("Game");
        // The controller stays out of the way: these tests make their own customers.
        Session().gameIsFinished = true;
    }

    // A customer still walking in: its patience does not run down, so a value
    // set stays exactly what it was set to.
    CustomerController* Walking() {
        CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat);
        EXPECT_FLOAT_EQ(c->patience.customerPatience, kFull);
        return c;
    }

    // A customer that only wants its dish and sits down at once.
    CustomerController* SeatedForItsDish() {
        CustomerController* c = h.SpawnCustomer("Customer-Ann", kNearSeat);
        GameScene::OrdersOnlyItsDish(c);
        h.Frames(2);
        EXPECT_TRUE(c->isOnSeat);
        return c;
    }

    static const Material& BarLook(CustomerController* c) { return c->patience.patienceBarBody->material; }
    static std::string FaceLook(CustomerController* c) {
        return c->patience.customerBody->GetComponent<Renderer>()->material.mainTexture;
    }
    static float PulseScaleX(CustomerController* c) { return c->patience.patienceBarPulse->transform().localScale.x; }

    GameScene h;
};

struct StageRow {
    float left;  // patience left, in units of a full 30
    int mood;
    int colour;  // the bar colour after the frame; outside 0..full the one before stays
    const char* what;
};
}  // namespace

TEST_F(PatienceBoundary, MoodAndBarColourChangeExactlyAtHalfAndAtAQuarter) {
    CustomerController* c = Walking();
    // Each row's colour differs from the row before, so a boundary read on its
    // wrong side shows as the wrong colour or as a colour left unchanged.
    const StageRow rows[] = {
        {7.5f, 1, 2, "a quarter is the last stage"},
        {kFull, 0, 0, "full is calm"},
        {15, 1, 1, "half is impatient, second colour"},
        {Above(15), 0, 0, "a hair over half is still calm"},
        {Above(7.5f), 1, 1, "a hair over a quarter is still the second colour"},
        {7.5f, 1, 2, "a quarter exactly"},
        {Below(7.5f), 1, 2, "under a quarter"},
        {15, 1, 1, "half again"},
        {0, 1, 2, "empty is the last stage"},
        {15, 1, 1, "half again"},
        {-0.5f, 1, 1, "below empty the bar keeps its colour"},
        {Above(kFull), 0, 1, "above full the bar keeps its colour"},
    };
    for (const StageRow& row : rows) {
        c->patience.currentCustomerPatience = row.left;
        h.Frames(1);
        ASSERT_EQ(c->patience.currentCustomerPatience, row.left) << "a walking customer's patience holds";
        EXPECT_EQ(c->patience.moodIndex, row.mood) << row.what << " (" << row.left << ")";
        EXPECT_EQ(FaceLook(c), c->patience.customerMoods[row.mood].mainTexture) << row.what;
        EXPECT_EQ(BarLook(c), c->patience.availablePatienceBarColors[row.colour])
            << row.what << " (" << row.left << ")";
    }
}

TEST_F(PatienceBoundary, EachStageShowsOnlyItsOwnMark) {
    CustomerController* c = Walking();
    const Ref<GameObject> hurry = c->patience.patienceStageMarks[1];
    const Ref<GameObject> late = c->patience.patienceStageMarks[2];
    ASSERT_TRUE(hurry && late);
    const struct {
        float left;
        bool hurryShown, lateShown;
    } rows[] = {{kFull, false, false},      {15, true, false}, {Above(15), false, false},  {7.5f, false, true},
                {Above(7.5f), true, false}, {0, false, true},  {Above(kFull), false, true}};
    for (const auto& row : rows) {
        c->patience.currentCustomerPatience = row.left;
        h.Frames(1);
        EXPECT_EQ(hurry->activeSelf(), row.hurryShown) << row.left;
        EXPECT_EQ(late->activeSelf(), row.lateShown) << row.left;
    }
}

TEST_F(PatienceBoundary, OnlyTheLastQuarterThrobsAndItSwellsByAFifthAtMost) {
    CustomerController* c = Walking();
    c->patience.currentCustomerPatience = kFull;
    h.Frames(1);
    const float rest = PulseScaleX(c);
    ASSERT_GT(rest, 0);

    for (float left : {kFull, 15.0f, Above(7.5f)}) {
        c->patience.currentCustomerPatience = left;
        for (int frame = 0; frame < 30; ++frame) {
            h.Frames(1);
            ASSERT_FLOAT_EQ(PulseScaleX(c), rest) << "no throb at " << left << " units";
        }
    }

    // Three throbs a second: within a third of a second the frame swells to its
    // peak and falls back to rest.
    c->patience.currentCustomerPatience = 7.5f;
    float most = 0, least = 10;
    for (int frame = 0; frame < 20; ++frame) {
        h.Frames(1);
        const float swell = PulseScaleX(c) / rest - 1;
        most = std::max(most, swell);
        least = std::min(least, swell);
    }
    EXPECT_NEAR(most, 0.18f, 0.005f);
    EXPECT_NEAR(least, 0, 0.02f);
}

TEST_F(PatienceBoundary, TheHappyEffectNeedsHalfThePatienceOrMore) {
    const struct {
        float left;
        bool happy;
    } rows[] = {{15, true}, {Below(15), false}, {kFull, true}};
    for (const auto& row : rows) {
        CustomerController* c = SeatedForItsDish();
        const int happySoundsBefore = h.TimesPlayed(4);
        c->patience.currentCustomerPatience = row.left;
        c->ReceiveOrder(c->order.productIngredientsIDs);
        EXPECT_EQ(c->patience.moodIndex, 2) << "paid";
        h.Seconds(0.5f);
        EXPECT_EQ(GameObject::Find("VisualGfx") != nullptr, row.happy) << row.left;
        EXPECT_EQ(h.TimesPlayed(4) - happySoundsBefore, row.happy ? 1 : 0) << "the happy sound at " << row.left;
        for (GameObject* effect = GameObject::Find("VisualGfx"); effect; effect = GameObject::Find("VisualGfx")) {
            Destroy(effect);
            h.Frames(1);
        }
        h.Seconds(3);  // the customer walks off and frees the seat
    }
}

TEST_F(PatienceBoundary, AnEmptyBarSendsTheCustomerAwayInTheNextFrame) {
    const struct {
        float left;
        int framesToLeave;
    } rows[] = {{0, 1}, {0.01f, 2}};
    for (const auto& row : rows) {
        CustomerController* c = SeatedForItsDish();
        c->patience.currentCustomerPatience = row.left;
        for (int frame = 1; frame < row.framesToLeave; ++frame) {
            h.Frames(1);
            EXPECT_FALSE(c->isLeaving) << row.left << " units, frame " << frame;
        }
        h.Frames(1);
        EXPECT_TRUE(c->isLeaving) << row.left << " units";
        EXPECT_FALSE(c->patience.patienceBarMain->activeSelf()) << "the bar goes with the patience";
        h.Seconds(3);
    }
}
