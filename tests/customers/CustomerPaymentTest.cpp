// What customers accept, refuse and pay, on the real "Game" scene. Frames here
// last exactly 1/64 s so that the tips come out as the exact worked figures.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene_io/Templates.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
using log_lines::HasLine;

// One sixty-fourth is a power of two, so adding up frames gives exact binary sums. That lets a
// test land precisely on a half second, such as 800 frames = 12.5 s, where the rounding of the tip
// is decided. A frame of 1/60 s would drift off the half.
constexpr int kPerSecond = 64;
// Customers in one test share this seat unless they move. The reach test at the end relies on it,
// since one held object must be equally near to both customers.
const Vector3 kSeat{0.75f, 2.6f, 0.2f};
const std::vector<int> kPlainBurger{1, 2, 10};  // dish index 1, price 15

// Hands things over from inside a frame tick, as plates and drinks do.
class Courier : public Behaviour {
public:
    std::function<void()> job;
    void Update() override {
        // The job is moved out and the member set to null before the call, so a job runs in one
        // tick only. A moved-from std::function has an unspecified state, which is why the null is
        // explicit. Clearing first also means that a job which sets a new one does not have it
        // wiped.
        if (!job) return;
        auto run = std::move(job);
        job = nullptr;
        run();
    }
};

class CustomerPaymentTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.AddAudioPlayers();
        h.Load("Game");
        Session().gameIsFinished = true;  // no customers but ours
        courier = GameObject::Create("Courier")->AddComponent<Courier>();
        h.StepExact(1);
    }

    // A customer who wants the plain burger and nothing else.
    CustomerController* Burger(const std::string& templateName = "Customer-Ann") {
        // Both chances are 0 so that no random draw can add a drink or drop the dish; the expected
        // sums below depend on a bare order.
        return h.SpawnCustomer(templateName, kSeat, 1, [](CustomerController& t) {
            t.order.customerNeeds = 1;
            t.order.askingSideRequestChance = 0;
            t.order.sideReqWithNoMainOrderChance = 0;
        });
    }
    // A customer who wants the bacon sandwich (price 20) and a coffee (price 15).
    CustomerController* BaconAndCoffee() {
        return h.SpawnCustomer("Customer-Ann", kSeat, 1, [](CustomerController& t) {
            t.order.customerNeeds = 10;
            // A chance of 1 makes the drink certain, and 0 on the next line keeps the dish in the
            // order. With a single entry in the drink list the request gets ID 0, so tests satisfy
            // it with ReceiveSideRequest(1), although the template is Type-04.
            t.order.askingSideRequestChance = 1;
            t.order.sideReqWithNoMainOrderChance = 0;
            t.order.availableSideReqs = {Templates::Get("SideRequest-Type-04")};
        });
    }
    // Sets the job and steps the one frame in which the courier runs it. That frame counts towards
    // the customer's waiting time, so tests that need an exact moment step one frame fewer
    // beforehand.
    void Deliver(std::function<void()> job) {
        courier->job = std::move(job);
        h.StepExact(1);
    }
    std::string Face(CustomerController* c) {
        return c->patience.customerBody->GetComponent<Renderer>()->material.mainTexture;
    }

    GameScene h;
    Courier* courier = nullptr;
};
}  // namespace

// An untouched customer starts with a tip of 30 that drops by one per second. At 12.5 s the
// remaining 17.5 rounds up to 18, and at 13.5 s the remaining 16.5 rounds down to 16: both go to
// the even number, which plain half-up rounding would fail on the second.
TEST_F(CustomerPaymentTest, TheTipIsThePatienceLeftSinceCreationRoundedHalfToEven) {
    // Three customers come in together and are served one after another.
    CustomerController* atTwelveAndAHalf = Burger();
    CustomerController* atThirteenAndAHalf = Burger();
    // With a patience of 10, serving at 11 s leaves 10 - 11 = -1, so this row shows that the tip
    // stops at 0 instead of reducing the price.
    CustomerController* late = h.SpawnCustomer("Customer-Ann", kSeat, 1, [](CustomerController& t) {
        t.patience.customerPatience = 10;
        t.order.customerNeeds = 1;
        t.order.askingSideRequestChance = 0;
        t.order.sideReqWithNoMainOrderChance = 0;
    });
    struct Row {
        CustomerController* customer;
        int atSixtyFourths;
        int tip;
    };
    // Rows must stay in ascending time, because the loop steps by the difference from the previous
    // row: from 512 frames on to 704, 800 and 864.
    const Row rows[] = {{late, 11 * kPerSecond, 0}, {atTwelveAndAHalf, 800, 18}, {atThirteenAndAHalf, 864, 16}};

    h.StepExact(8 * kPerSecond);
    late->ReceiveCandy();  // refills the bar so it stays, but not the tip
    int now = 8 * kPerSecond;
    for (const Row& row : rows) {
        h.StepExact(row.atSixtyFourths - now);
        now = row.atSixtyFourths;
        ASSERT_FALSE(row.customer->isLeaving);
        // The wallet keeps adding up over the three customers, so each payment is measured as a
        // difference.
        const int before = Session().wallet.totalMoneyMade();
        row.customer->ReceiveOrder(kPlainBurger);
        const int payment = 15 + row.tip;
        EXPECT_EQ(Session().wallet.totalMoneyMade() - before, payment) << now / 64.0 << " s";
        // The four figures are dish price, drink price, tip and shop bonus; the plain line after
        // it is their sum.
        EXPECT_TRUE(HasLine("FinalMoney: 15/0/" + std::to_string(row.tip) + "/0")) << now / 64.0 << " s";
        EXPECT_TRUE(HasLine("FinalMoney: " + std::to_string(payment)));
        EXPECT_EQ(row.customer->patience.moodIndex, 2);
        EXPECT_TRUE(row.customer->isLeaving);
    }
}

TEST_F(CustomerPaymentTest, PaymentShowsTheMoneyPlaysTheCoinAndTheCustomerLeavesHappy) {
    CustomerController* c = Burger();
    h.StepExact(2 * kPerSecond);
    Log::Clear();
    c->ReceiveOrder(kPlainBurger);
    // Served after 2 s, the tip is 30 - 2 = 28, and 15 + 28 makes 43. The whole log is compared,
    // so an extra line logged during payment fails the test too.
    EXPECT_EQ(Log::Lines(), (std::vector<std::string>{"Order is correct.", "mainOrderPrice: 15 // sideReqPrice: 0",
                                                      "FinalMoney: 15/0/28/0", "FinalMoney: 43"}));
    EXPECT_TRUE(h.Played(2));
    h.StepExact(2);
    GameObject* money = GameObject::Find("Money3dText");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->GetComponent<TextMesh>()->text, "$43");
    EXPECT_EQ(Face(c), "glyph:😄");
    EXPECT_NE(GameObject::Find("CoinsGfx"), nullptr);
    h.StepExact(kPerSecond / 3);
    EXPECT_NE(GameObject::Find("VisualGfx"), nullptr) << "paid with more than half the patience left";
    EXPECT_TRUE(h.Played(4));
}

TEST_F(CustomerPaymentTest, AnImpatientCustomerPaysTheSameWithoutTheHappyEffect) {
    CustomerController* c = Burger();
    // After 20 s the tip is 30 - 20 = 10, and the patience is below the half that the happy effect
    // needs.
    h.StepExact(20 * kPerSecond);
    ASSERT_LT(c->patience.currentCustomerPatience, c->patience.customerPatience * 0.5f);
    c->ReceiveOrder(kPlainBurger);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 15 + 10);
    // A full second is longer than the third of a second after which the happy test finds the
    // effect, so a late one would still be caught.
    h.StepExact(kPerSecond);
    EXPECT_EQ(GameObject::Find("VisualGfx"), nullptr);
    EXPECT_FALSE(h.Played(4));
}

TEST_F(CustomerPaymentTest, ShopUpgradesAddTheirBonusToEveryPayment) {
    struct Row {
        std::vector<int> owned;
        int bonus;
    };
    // Bonuses add up: items 1 and 3 give 4 + 10 = 14, all three 4 + 7 + 10 = 21. Every row has a
    // different bonus, so a line logged for an earlier row cannot satisfy a later one.
    const Row rows[] = {{{}, 0}, {{1}, 4}, {{2}, 7}, {{3}, 10}, {{1, 3}, 14}, {{1, 2, 3}, 21}};
    for (const Row& row : rows) {
        // Prefs carry over from row to row, so ownership is reset before the row's own items are
        // set.
        for (int item = 1; item <= 3; ++item) Prefs::SetInt(PrefKeys::ShopItemKey(item), 0);
        for (int item : row.owned) Prefs::SetInt(PrefKeys::ShopItemKey(item), 1);
        CustomerController* c = Burger();
        c->ReceiveOrder(kPlainBurger);
        EXPECT_TRUE(HasLine("FinalMoney: 15/0/30/" + std::to_string(row.bonus))) << row.bonus;
        h.StepExact(1);
    }
}

TEST_F(CustomerPaymentTest, DrinkThenDishPaysInTheFrameTheDishArrives) {
    Prefs::SetInt(PrefKeys::ShopItemKey(1), 1);
    Prefs::SetInt(PrefKeys::ShopItemKey(3), 1);
    CustomerController* c = BaconAndCoffee();
    // 319 frames plus the delivery frame make 5 s. The later 479 plus one make another 7.5 s, so
    // the dish arrives at frame 800, which is 12.5 s.
    h.StepExact(5 * kPerSecond - 1);
    Deliver([c] { c->ReceiveSideRequest(1); });
    EXPECT_TRUE(c->order.sideRequestIsFulfilled);
    EXPECT_FALSE(c->order.sideReq->activeSelf());
    EXPECT_TRUE(h.Played(13));
    // Half an order earns nothing; the drink's price is held back until the dish is there too.
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
    // The log counts drinks from 0 while ReceiveSideRequest counts from 1, so handing over drink 1
    // is logged as ID 0.
    EXPECT_TRUE(HasLine(c->order.customerName + " received a side-request, ID: 0 - Original request ID was: 0"));

    h.StepExact(7 * kPerSecond + kPerSecond / 2 - 1);
    Deliver([c] { c->ReceiveOrder({1, 7, 4, 10}); });  // 12.5 s after creation
    // 20 for the dish, 15 for the drink, a tip of 18 and a bonus of 4 + 10 for items 1 and 3 make
    // 67.
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 67);
    EXPECT_TRUE(HasLine("mainOrderPrice: 20 // sideReqPrice: 15"));
    EXPECT_TRUE(HasLine("FinalMoney: 20/15/18/14"));
    EXPECT_TRUE(c->isLeaving);
}

TEST_F(CustomerPaymentTest, DishThenDrinkPaysInTheFrameTheDrinkArrives) {
    CustomerController* c = BaconAndCoffee();
    Deliver([c] { c->ReceiveOrder({1, 7, 4, 10}); });
    EXPECT_TRUE(c->order.mainOrderIsFulfilled);
    EXPECT_FALSE(c->order.productImage->transform().GetChild(0)->gameObject()->activeSelf())
        << "the dish is ticked off";
    EXPECT_TRUE(h.Played(13));
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
    EXPECT_FALSE(c->isLeaving);

    h.StepExact(10);
    Deliver([c] { c->ReceiveSideRequest(1); });
    // The two prices alone come to 35, so anything above that shows a tip was added.
    EXPECT_GT(Session().wallet.totalMoneyMade(), 35);
    EXPECT_EQ(c->patience.moodIndex, 2);
    EXPECT_TRUE(c->isLeaving);
}

TEST_F(CustomerPaymentTest, AWrongDishIsRefused) {
    // Against 1, 2, 10 these are a swapped order, a surplus item, a missing last item and an empty
    // plate. The match is on the exact sequence, not on the set of ingredients.
    const std::vector<std::vector<int>> wrong = {{2, 1, 10}, {1, 2, 10, 10}, {1, 2}, {}};
    for (const std::vector<int>& plate : wrong) {
        CustomerController* c = Burger();
        h.StepExact(kPerSecond);
        // Sounds and log lines are compared as complete lists below, so those of the previous
        // round have to go first.
        h.audio().calls.clear();
        Log::Clear();
        c->ReceiveOrder(plate);
        h.StepExact(1);
        EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
        EXPECT_EQ(c->patience.moodIndex, 3);
        EXPECT_EQ(Face(c), "glyph:😠");
        EXPECT_EQ(h.EffectsPlayed(), std::vector<int>{1});
        EXPECT_TRUE(c->isLeaving);
        EXPECT_EQ(Log::Lines(), std::vector<std::string>{"Order is not correct."});
    }
}

TEST_F(CustomerPaymentTest, TheWrongDrinkIsRefused) {
    CustomerController* c = h.SpawnCustomer("Customer-Tutorial-3", kSeat);  // wants milk, drink 3
    c->ReceiveSideRequest(4);
    EXPECT_TRUE(HasLine(c->order.customerName + " received a side-request, ID: 3 - Original request ID was: 2"));
    EXPECT_TRUE(HasLine("Order is not correct."));
    EXPECT_TRUE(c->isLeaving);
    h.StepExact(2);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
}

TEST_F(CustomerPaymentTest, ADrinkOnlyOrderPaysForTheDrinkAlone) {
    CustomerController* c = h.SpawnCustomer("Customer-Tutorial-3", kSeat);
    Deliver([c] { c->ReceiveSideRequest(3); });
    EXPECT_TRUE(HasLine("mainOrderPrice: 0 // sideReqPrice: 10"));
    EXPECT_EQ(c->patience.moodIndex, 2);
}

TEST_F(CustomerPaymentTest, ADishForADrinkOnlyCustomerIsJudgedButNeverPaid) {
    CustomerController* c = h.SpawnCustomer("Customer-Tutorial-2", kSeat);  // its hidden dish is 1, 2, 5, 4, 10
    // The matching dish gets the accepting sound, but the customer stays and pays nothing, as its
    // drink is still due. The second, wrong dish shows that plates are still judged after that,
    // and it drives the customer away.
    c->ReceiveOrder({1, 2, 5, 4, 10});
    h.StepExact(2);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
    EXPECT_FALSE(c->isLeaving);
    EXPECT_TRUE(h.Played(13));
    c->ReceiveOrder({1});
    EXPECT_TRUE(c->isLeaving);
    EXPECT_EQ(c->patience.moodIndex, 3);
}

TEST_F(CustomerPaymentTest, ACandyIsAlwaysTakenAndUsesUpTheStock) {
    // The stock drops by one but never ends below 0, and an empty or negative stock does not stop
    // the customer from accepting. INT_MIN is there because subtracting before checking would
    // overflow.
    const std::pair<int, int> stock[] = {{3, 2}, {1, 0}, {0, 0}, {-4, 0}, {INT_MIN, 0}, {INT_MAX, INT_MAX - 1}};
    for (auto [had, left] : stock) {
        Prefs::SetInt(PrefKeys::kAvailableCandy, had);
        CustomerController* c = Burger();
        c->ReceiveCandy();
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), left);
        EXPECT_TRUE(HasLine(c->order.customerName + " received a candy!"));
        EXPECT_FALSE(c->isLeaving);
    }
    EXPECT_TRUE(h.Played(13));
}

TEST_F(CustomerPaymentTest, CandyAndDrinkReachIsTestedOnlyForWaitingCustomersThatCanUseThem) {
    CustomerController* thirsty = h.SpawnCustomer("Customer-Tutorial-3", kSeat);
    CustomerController* hungry = Burger();
    h.StepExact(3 * kPerSecond);
    GameObject* candy = GameObject::Create("DeliveryCandy");
    candy->SetTag("deliveryCandy");
    GameObject* drink = GameObject::Create("SideRequest-Type-03");
    drink->SetTag("deliverySideRequest");
    for (GameObject* o : {candy, drink})
        o->transform().localPosition = thirsty->transform().position() + Vector3(0.3f, 0, 0);

    Session().hand.TakeCandy();
    Session().hand.TakeDrink();
    h.StepExact(1);
    EXPECT_TRUE(thirsty->reach.isCloseEnoughToCandy);
    EXPECT_TRUE(thirsty->reach.isCloseEnoughToSideRequest);
    EXPECT_TRUE(hungry->reach.isCloseEnoughToCandy) << "both stand at the same seat";
    EXPECT_FALSE(hungry->reach.isCloseEnoughToSideRequest) << "it ordered no drink";

    // The order matters: the customer must be leaving before the candy moves away. Its flag then
    // keeps the last result, true, while the flag of the one still waiting turns false in the same
    // frame.
    hungry->StartRoutine(hungry->leave());
    candy->transform().localPosition = {-2, -3, 0};
    h.StepExact(1);
    EXPECT_FALSE(thirsty->reach.isCloseEnoughToCandy);
    EXPECT_TRUE(hungry->reach.isCloseEnoughToCandy) << "a leaving customer is no longer tested";
}
