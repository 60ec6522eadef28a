// A customer's walk in, patience, mood, bar colour and walk off, at 60 frames a
// second on the real "Game" scene.
#include <gtest/gtest.h>

#include <cmath>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "tests/support/GameScene.h"

namespace {
constexpr int kSeatIndex = 2;
// The walk starts at x = -5, so this seat is 5.75 units away.
const Vector3 kSeat{0.75f, 2.6f, 0.2f};

class CustomerMovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.Load("Game");
        // The controller stays out of the way: these tests make their own customers.
        Session().gameIsFinished = true;
    }

    // Walks a fresh customer to its seat; returns it seated.
    CustomerController* Seated(const std::string& templateName) {
        // The seat is marked taken by hand, because the leaving test watches for this flag to turn
        // true again. The limit of 600 frames, ten seconds, makes a customer that never arrives
        // fail the check below instead of hanging the test.
        CustomerController* c = h.SpawnCustomer(templateName, kSeat, kSeatIndex);
        h.Controller()->availableSeatForCustomers[kSeatIndex] = false;
        for (int i = 0; i < 600 && !c->isOnSeat; ++i) h.Frames(1);
        EXPECT_TRUE(c->isOnSeat);
        return c;
    }

    std::string FaceLook(CustomerController* c) {
        return c->patience.customerBody->GetComponent<Renderer>()->material.mainTexture;
    }
    // Returned by value, so a look taken earlier can be compared with the bar after more frames
    // have run.
    Material BarLook(CustomerController* c) { return c->patience.patienceBarBody->material; }

    GameScene h;
};
}  // namespace

TEST_F(CustomerMovementTest, WalksInAtItsSpeedWithAGentleBobAndSitsDown) {
    CustomerController* c = h.SpawnCustomer("Customer-Ann", kSeat, kSeatIndex);
    const float startY = c->walk.startingPosition.y;
    EXPECT_FLOAT_EQ(c->walk.startingPosition.x, -5);
    float lastX = c->transform().position().x;
    int frames = 0;
    // The seat is tested before the counter goes up, so on arrival frames holds exactly the number
    // of frames walked.
    while (!c->isOnSeat && frames++ < 600) {
        EXPECT_FALSE(c->order.requestBubble->activeSelf());
        EXPECT_FALSE(c->patience.patienceBarMain->activeSelf());
        h.Frames(1);
        const Vector3 p = c->transform().position();
        EXPECT_NEAR(p.x - lastX, c->walk.customerMoveSpeed / 60, 1e-4f);
        EXPECT_LE(std::fabs(p.y - (startY - 0.3f)), 1.0f / 14 + 1e-4f);
        lastX = p.x;
    }
    ASSERT_TRUE(c->isOnSeat);
    EXPECT_GE(lastX, kSeat.x);
    EXPECT_LT(lastX, kSeat.x + c->walk.customerMoveSpeed / 60) << "it stops on the first frame past its seat";
    EXPECT_TRUE(c->order.requestBubble->activeSelf());
    EXPECT_TRUE(c->patience.patienceBarMain->activeSelf());
    // 5.75 units at 3 a second take about 1.917 s, or 115 frames; two frames of slack cover the
    // start and the stop.
    EXPECT_NEAR(frames / 60.0f, 5.75f / 3, 2.0f / 60) << "from x = -5 to 0.75 at 3 units a second";
}

struct PatienceCase {
    float afterSeated;  // seconds
    int barColour;
    int mood;
};

TEST_F(CustomerMovementTest, PatienceRunsDownInTwentyFiveSecondsShowingMoodAndColour) {
    CustomerController* c = Seated("Customer-Ann");
    // Patience is 30 - 1.2 t, so the rows sit close to each side of a change. At 12.4 s it is
    // 15.12 and at 12.6 s 14.88, which crosses half and changes both colour and mood. At 18.7 s it
    // is 7.56 and at 18.8 s 7.44, which crosses a quarter and changes the colour alone.
    const PatienceCase table[] = {{0.1f, 0, 0},  {12.4f, 0, 0}, {12.6f, 1, 1},
                                  {18.7f, 1, 1}, {18.8f, 2, 1}, {24.9f, 2, 1}};
    float elapsed = 0;
    for (const PatienceCase& row : table) {
        // The table counts from sitting down, so only the time since the previous row is run.
        h.Seconds(row.afterSeated - elapsed);
        elapsed = row.afterSeated;
        EXPECT_NEAR(c->patience.currentCustomerPatience, 30 - 1.2f * row.afterSeated, 0.03f) << row.afterSeated << " s";
        EXPECT_EQ(BarLook(c), c->patience.availablePatienceBarColors[row.barColour]) << row.afterSeated << " s";
        EXPECT_EQ(c->patience.moodIndex, row.mood) << row.afterSeated << " s";
        EXPECT_EQ(FaceLook(c), c->patience.customerMoods[row.mood].mainTexture) << row.afterSeated << " s";
        EXPECT_NEAR(c->patience.patienceBarFgPivot->transform().localScale.y, c->patience.currentCustomerPatience / 30,
                    1e-5f);
        EXPECT_FALSE(c->isLeaving) << row.afterSeated << " s";
    }
    // This reaches 25.1 s, just past the 25 s in which 30 units run out at 1.2 a second.
    h.Seconds(0.2f);
    EXPECT_TRUE(c->isLeaving);
    EXPECT_EQ(c->gameObject()->tag(), "Untagged");
    EXPECT_EQ(FaceLook(c), "glyph:😟") << "the mood stays what it was when the customer gave up";
}

TEST_F(CustomerMovementTest, ACandyFillsTheBarAgain) {
    CustomerController* c = Seated("Customer-Ann");
    // Twenty seconds use 24 of the 30 units. The 6 left are below a quarter, so the candy has both
    // a colour and a mood to bring back.
    h.Seconds(20);
    ASSERT_EQ(c->patience.moodIndex, 1);
    c->ReceiveCandy();
    // Mood, colour and bar length are read after one more frame, which itself costs 0.02 units;
    // the tolerances allow for that.
    h.Frames(1);
    EXPECT_NEAR(c->patience.currentCustomerPatience, 30, 0.05f);
    EXPECT_EQ(c->patience.moodIndex, 0);
    EXPECT_EQ(BarLook(c), c->patience.availablePatienceBarColors[0]);
    EXPECT_NEAR(c->patience.patienceBarFgPivot->transform().localScale.y, 1, 0.01f);
}

TEST_F(CustomerMovementTest, LeavingTwiceWalksOffOnceAndFreesTheSeatOnce) {
    CustomerController* c = Seated("Customer-Ann");
    // The reference tests false once the object is destroyed, while the plain pointer c would
    // dangle. The loop below therefore checks it after each frame, before reading the position
    // through c.
    Ref<GameObject> customer = c->gameObject();
    const float step = c->walk.customerMoveSpeed / 60;
    // Both routines start before any frame runs, so the second finds the first already under way.
    // If both moved the customer, each frame's step would be twice the expected one.
    c->StartRoutine(c->leave());
    c->StartRoutine(c->leave());
    EXPECT_EQ(c->gameObject()->tag(), "Untagged");
    h.Seconds(0.75f);  // the bar and the bubble pop first
    float lastX = c->transform().position().x;
    MainGameController* controller = h.Controller();
    int frames = 0;
    // The loop ends when the customer is gone, the seat is free or 300 frames have passed. From x
    // = 0.75 to 6 is 5.25 units, about 105 frames at 3 units a second, so the limit is reached
    // only on failure.
    while (customer && !controller->availableSeatForCustomers[kSeatIndex] && frames++ < 300) {
        h.Frames(1);
        if (!customer) break;
        EXPECT_NEAR(c->transform().position().x - lastX, step, 1e-4f) << "walks at its own speed";
        lastX = c->transform().position().x;
    }
    EXPECT_TRUE(controller->availableSeatForCustomers[kSeatIndex]);
    EXPECT_GE(lastX, 6 - 2 * step);
    h.Frames(1);
    EXPECT_FALSE(customer) << "gone once past x = 6";

    // A new customer takes the seat; the earlier leave must not free it again.
    controller->availableSeatForCustomers[kSeatIndex] = false;
    // Two seconds are longer than the whole 1.75 s walk off, so a second leave running late would
    // show here.
    h.Seconds(2);
    EXPECT_FALSE(controller->availableSeatForCustomers[kSeatIndex]);
}

TEST_F(CustomerMovementTest, LeavingPopsTheBarThenTheBubbleOutOfSight) {
    CustomerController* c = Seated("Customer-Ann");
    Transform& bar = c->patience.patienceBarMain->transform();
    Transform& bubble = c->order.requestBubble->transform();
    c->StartRoutine(c->leave());
    // Read before any frame has run: the bar is at most on its way to the full 0.8.
    EXPECT_GT(bar.localScale.x, 0.7f);
    EXPECT_LT(bar.localScale.x, 0.8f);
    h.Frames(6);
    EXPECT_FLOAT_EQ(bar.localScale.x, 0.8f) << "widened in 0.1 s";
    EXPECT_TRUE(c->order.requestBubble->activeSelf());
    // Now 0.4 s in: the bar is already narrowing, while the bubble, 0.1 s into its own pop, is
    // still near its widest. The later checks fall at 0.8 s, with only the bar hidden, and at 1.15
    // s, with the bubble hidden too.
    h.Seconds(0.3f);
    EXPECT_LT(bar.localScale.x, 0.8f);
    EXPECT_GT(bubble.localScale.x, 0.75f) << "the bubble starts 0.3 s after the bar";
    h.Seconds(0.4f);
    EXPECT_FALSE(c->patience.patienceBarMain->activeSelf()) << "narrowed and hidden";
    EXPECT_TRUE(c->order.requestBubble->activeSelf());
    h.Seconds(0.35f);
    EXPECT_FALSE(c->order.requestBubble->activeSelf());
}

TEST_F(CustomerMovementTest, TheThirdTutorialCustomerWaitsFor140Units) {
    CustomerController* c = Seated("Customer-Tutorial-3");
    // The look is kept from before the wait, since patience above 30 must leave the colour alone.
    // Ten seconds bring 140 down to 128, still far above 30, so the bar length stays held at 1.
    const Material before = BarLook(c);
    h.Frames(1);
    EXPECT_NEAR(c->patience.currentCustomerPatience, 140, 0.05f);
    EXPECT_FLOAT_EQ(c->patience.patienceBarFgPivot->transform().localScale.y, 1)
        << "above full patience the bar is drawn full, not longer than its frame";
    h.Seconds(10);
    EXPECT_NEAR(c->patience.currentCustomerPatience, 140 - 12, 0.1f) << "1.2 units a second: about 116.7 s in all";
    EXPECT_FLOAT_EQ(c->patience.patienceBarFgPivot->transform().localScale.y, 1);
    EXPECT_EQ(BarLook(c), before) << "above full patience the colour stays as it was";
    EXPECT_EQ(c->patience.moodIndex, 0);
    EXPECT_FALSE(c->isLeaving);
}

TEST_F(CustomerMovementTest, TheNearestPlateIsTheTargetAndTiesGoToTheFirst) {
    CustomerController* c = h.SpawnCustomer("Customer-Ann", {1.9f, 2.6f, 0.2f}, kSeatIndex);
    ASSERT_EQ(c->reach.serverPlates.size(), 3u) << "the kitchen's three plates";
    // 6.9 units at 3 a second need about 138 frames, so 200 leave room to spare.
    for (int i = 0; i < 200 && !c->isOnSeat; ++i) h.Frames(1);
    EXPECT_EQ(c->reach.target->name(), "serverPlate-3") << "the plate below the customer's seat";

    // Two plates exactly as near: the first of them wins.
    GameObject* second = h.Find("serverPlate-2");
    GameObject* third = h.Find("serverPlate-3");
    second->transform().SetPosition(third->transform().position());
    // The target is chosen anew as frames run, so one frame is enough for the moved plate to
    // count.
    h.Frames(1);
    EXPECT_EQ(c->reach.target.Get(), second);
    EXPECT_EQ(CustomerReach::findMinInArray({}).second, -1);
    // The pair is the smallest value and then its index: 1 first appears at index 1, and the equal
    // entry at index 2 does not replace it. An empty list gives index -1, which stands for no
    // plate.
    EXPECT_EQ(CustomerReach::findMinInArray({3, 1, 1, 2}), (std::pair<float, float>{1, 1}));
}
