/*
 * Plays free-play games with the pointer and checks what becomes of a plate: carried, put back,
 * thrown into the bin, or handed to a customer who accepts or refuses it. The tests fill a plate
 * with Serve and lift it with CarryPlate, which leaves the pointer down, so they can look at the
 * plate and its surroundings while it is held. h.Release() then decides the outcome, and money is
 * noted before it so that the difference is the payment alone. Pointer kind and stored purchases
 * are set before StartFreePlay loads the game.
 */
#include "common/GameState.h"
#include "serving/PlateController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "presentation/CoinReward.h"
#include "presentation/TextMeshController.h"
#include "serving/TrashBinController.h"
#include "tests/support/GameScene.h"
#include "tests/support/MoneyMade.h"

namespace {
class PlateFixture : public testing::Test {
protected:
    // The order of `ids` is the order of the plate's queue, and a delivery is judged by that order
    // too. PutOnPlate waits for the dispenser to re-arm, so the same id may come twice in a row.
    void Serve(const std::vector<int>& ids, const std::string& plate = "serverPlate-1") {
        for (int id : ids) h.PutOnPlate(id, plate);
    }

    // Picks the plate up and carries it until it sits at `spot`, still held.
    void CarryPlate(const std::string& plate, Vector3 spot) {
        // The pointer stays down on return: the caller looks at the held plate first and then
        // calls h.Release().
        h.Press(h.PositionOf(plate));
        h.MoveTo(spot, 12);
    }

    // The game time of the next frame, as the game will read it then.
    float NextFrameTime() {
        // Adds one harness step (1/60 s, scaled by timeScale) to the clock in double and narrows
        // only the sum, so that a time set from it gives the intended age in the next frame.
        World& w = h.world();
        return static_cast<float>(w.gameTime + static_cast<double>((1.0f / 60) * w.timeScale));
    }

    // GoogleTest builds a new fixture for each test and each parameter, so money, penalties and
    // stored purchases do not carry over.
    GameScene h;
};

// The floating money texts in play. Templates and objects already destroyed but still listed are
// left out, otherwise the count of one after a throw could not be relied on.
std::vector<TextMeshController*> MoneyTexts() {
    std::vector<TextMeshController*> texts;
    for (GameObject* o : World::Current().AllObjects())
        if (auto* t = o->GetComponent<TextMeshController>(); t && !o->IsTemplate() && !o->IsDestroyed())
            texts.push_back(t);
    return texts;
}

// The parameter picks the pointer: true plays with a finger, false with the mouse.
class PlateTest : public PlateFixture, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        h.UseTouch(GetParam());
        h.StartFreePlay();
    }
};

TEST_P(PlateTest, AnEmptyPlateCannotBeCarried) {
    Vector3 home = h.PositionOf("serverPlate-1");
    CarryPlate("serverPlate-1", {0, 1, 0});
    EXPECT_EQ(h.PositionOf("serverPlate-1"), home);
    EXPECT_FALSE(h.Plate("serverPlate-1")->isReadyToServe);
    h.Release();
}

TEST_P(PlateTest, IsCarriedSeeThroughAndComesBackWithItsQueue) {
    Serve({1, 5});
    PlateController* plate = h.Plate("serverPlate-1");
    GameObject* plateObject = h.Find("serverPlate-1");
    const Vector3 home = plateObject->transform().position();

    // A spot away from bin and customers, so the release has no taker and the plate must go home.
    const Vector3 away{0.6f, 0.4f, 0};
    CarryPlate("serverPlate-1", away);
    Vector3 at = plateObject->transform().position();
    EXPECT_NEAR(at.x, away.x, 0.01f);
    EXPECT_NEAR(at.y, away.y, 0.01f);
    // A carried plate is drawn forward to z = -0.5 whatever z the target has; the distance to the
    // bin includes this depth.
    EXPECT_EQ(at.z, -0.5f);
    EXPECT_TRUE(plate->isReadyToServe);
    EXPECT_FLOAT_EQ(plateObject->GetComponent<Renderer>()->material.color.a, 0.5f);
    EXPECT_NEAR(h.ItemsOn(plateObject)[0]->transform().position().y, at.y, 0.01f);  // the dish travels along

    h.Release();
    EXPECT_EQ(plateObject->transform().position(), home);
    EXPECT_FALSE(plate->isReadyToServe);
    EXPECT_FLOAT_EQ(plateObject->GetComponent<Renderer>()->material.color.a, 1);
    EXPECT_EQ(plate->deliveryQueueItemsContent, (std::vector<int>{1, 5}));
    EXPECT_EQ(h.ItemsOn(plateObject).size(), 2u);
    EXPECT_TRUE(Log::Contains("Back to where we belong"));

    // Within a quarter second of game time after the release a pick does nothing...
    h.Seconds(0.15f);
    // 0.15 s is 9 frames, so the press comes in the tenth frame, inside the rest of 15. The 12
    // frames of moving run past its end: a pointer held down since the rest must not pick the
    // plate up late.
    CarryPlate("serverPlate-1", away);
    EXPECT_EQ(plateObject->transform().position(), home);
    h.Release();
    // ...and once it has rested, it can be carried again.
    h.Seconds(0.15f);
    // By now 9 + 1 + 12 + 1 + 9 = 32 frames have passed since the first release, well over the
    // quarter second. The refused pick did not start the rest again.
    CarryPlate("serverPlate-1", away);
    EXPECT_NEAR(plateObject->transform().position().x, away.x, 0.01f);
    h.Release();
}

TEST_P(PlateTest, ThrownIntoTheTrashBinItCostsFifteenAndAPenalty) {
    Serve({1, 4, 3});
    Serve({6, 8}, "serverPlate-3");
    // Starts above the charge, so the whole 15 shows: 40 - 15 = 25. From a total under 15 the
    // result would stop at 0.
    SetMoneyMade(Session().wallet, 40);
    GameObject* bin = h.Find("TrashBin");
    const Vector3 b = bin->transform().position();

    // Within the bin's reach of 1: 0.3 across, 0.2 up and 0.5 in depth make about 0.62.
    CarryPlate("serverPlate-3", b + Vector3{0.3f, 0.2f, 0});
    EXPECT_EQ(bin->GetComponent<Renderer>()->material.mainTexture,
              bin->GetComponent<TrashBinController>()->state.at(1));  // the door opens
    std::vector<GameObject*> items = h.ItemsOn(h.Find("serverPlate-3"));
    // Taken before the release because the throw destroys the dish. A Ref turns false once its
    // object is gone, where a plain pointer would dangle.
    std::vector<Ref<GameObject>> kept(items.begin(), items.end());
    h.Release();
    h.Frames(1);

    EXPECT_EQ(Session().wallet.totalMoneyMade(), 25);
    EXPECT_EQ(Session().wallet.totalPenalties(), 1);
    EXPECT_TRUE(Log::Contains("totalPenalties: 1"));
    EXPECT_EQ(h.TimesPlayed(1), 1);
    PlateController* plate = h.Plate("serverPlate-3");
    EXPECT_EQ(plate->deliveryQueueItems, 0);
    EXPECT_TRUE(plate->deliveryQueueItemsContent.empty());
    EXPECT_FALSE(plate->deliveryQueueIsFull);
    for (const Ref<GameObject>& item : kept) EXPECT_FALSE(item);
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, 3);  // the other plate keeps its dish

    std::vector<TextMeshController*> texts = MoneyTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetComponent<TextMesh>()->text, "- $15");
    Vector3 at = texts[0]->transform().position();
    // The charge floats up from a point 1.5 to the left of the bin and 0.8 nearer in z.
    EXPECT_NEAR(at.x, b.x - 1.5f, 0.01f);
    EXPECT_NEAR(at.z, b.z - 0.8f, 0.01f);
    EXPECT_GT(at.y, b.y);  // already rising
}

TEST_P(PlateTest, OutsideTheBinsReachNothingIsThrownAway) {
    Serve({1, 4}, "serverPlate-3");
    GameObject* bin = h.Find("TrashBin");
    const Vector3 b = bin->transform().position();
    // 0.9 across and the carried plate's 0.5 in depth: just over 1 from the bin.
    CarryPlate("serverPlate-3", {b.x - 0.9f, b.y, 0});
    h.Frames(1);  // the bin measures where the plate is now, not a step of the way there
    EXPECT_EQ(bin->GetComponent<Renderer>()->material.mainTexture,
              bin->GetComponent<TrashBinController>()->state.at(0));  // the door stays shut
    h.Release();
    EXPECT_EQ(Session().wallet.totalPenalties(), 0);
    EXPECT_EQ(h.Plate("serverPlate-3")->deliveryQueueItems, 2);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, PlateTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Mouse"; });

// One way of being paid. `what` becomes the end of the test's name, so it must be a valid and
// unique identifier part.
struct PaymentCase {
    const char* what;
    bool touch;
    // The customer's patience left at the moment it is paid, in seconds.
    float patienceLeft;
    bool ownsShopItems1And3;
    // The patience left, rounded to a whole number with halves going to the even one: 17.5 gives
    // 18 and 16.5 gives 16. Once patience has run out it is 0.
    int tip;
    int bonus;
};

// Has no SetUp of its own: the test starts the game itself, after the shop items are in the store.
class RightDish : public PlateFixture, public testing::WithParamInterface<PaymentCase> {};

TEST_P(RightDish, PaysPriceTipAndShopBonus) {
    const PaymentCase& c = GetParam();
    h.UseTouch(c.touch);
    if (c.ownsShopItems1And3) {
        Prefs::SetInt(PrefKeys::ShopItemKey(1), 1);
        Prefs::SetInt(PrefKeys::ShopItemKey(3), 1);
    }
    h.StartFreePlay();
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    ASSERT_FALSE(seated.empty());
    CustomerController* customer = seated.front();
    h.OrdersOnlyItsDish(customer);
    // The price comes from the dish this customer happened to choose, so the test holds for
    // whichever one it is.
    const int price =
        customer->order.availableProducts[customer->order.customerNeeds]->GetComponent<ProductManager>()->price;

    Serve(customer->order.productIngredientsIDs);
    CarryPlate("serverPlate-1", customer->transform().position());
    // Reach is worked out while the plate is held. Without it the release would only send the
    // plate home, and the payment checks would fail for the wrong reason.
    ASSERT_TRUE(customer->reach.isCloseEnoughToDelivery);
    // Paid in the release frame: set the customer's age then to what the case needs.
    customer->payment.creationTime = NextFrameTime() - (customer->patience.customerPatience - c.patienceLeft);
    // With 17.5 s left, the creation time set above makes the customer's age in the release frame
    // its full patience less 17.5.
    const int before = Session().wallet.totalMoneyMade();
    h.Release();

    EXPECT_TRUE(Log::Contains("Order is correct."));
    const int payment = price + c.tip + c.bonus;
    EXPECT_EQ(Session().wallet.totalMoneyMade(), before + payment);
    EXPECT_TRUE(Log::Contains("FinalMoney: " + std::to_string(price) + "/0/" + std::to_string(c.tip) + "/" +
                              std::to_string(c.bonus)));
    // A right dish leaves mood 2, a refused one mood 3.
    EXPECT_EQ(customer->patience.moodIndex, 2);
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, 0);
    EXPECT_TRUE(h.ItemsOn(h.Find("serverPlate-1")).empty());

    h.Frames(1);
    bool shown = false;
    for (TextMeshController* t : MoneyTexts()) shown |= t->myText == "$" + std::to_string(payment);
    EXPECT_TRUE(shown) << "no floating \"$" << payment << "\"";
    bool coins = false;
    for (GameObject* o : World::Current().AllObjects())
        coins |= o->GetComponent<CoinReward>() && !o->IsTemplate() && !o->IsDestroyed();
    EXPECT_TRUE(coins);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PaymentCase. Without it a failing case is printed as raw bytes.
void PrintTo(const PaymentCase& c, std::ostream* out) {
    *out << (c.touch ? "touch" : "mouse") << ", " << c.patienceLeft << " s of patience left"
         << (c.ownsShopItems1And3 ? ", shop items 1 and 3" : "") << ": tip " << c.tip << ", bonus " << c.bonus;
}

// The two halves belong together: rounding halves up would turn 16.5 into 17, and cutting off the
// fraction would turn 17.5 into 17.
INSTANTIATE_TEST_SUITE_P(WorkedFigures, RightDish,
                         testing::Values(PaymentCase{"HalfUpToEven18WithShopBonus", false, 17.5f, true, 18, 14},
                                         PaymentCase{"HalfDownToEven16", true, 16.5f, false, 16, 0},
                                         PaymentCase{"NoTipOnceThePatienceIsOver", false, -1, false, 0, 0}),
                         [](const testing::TestParamInfo<PaymentCase>& info) { return info.param.what; });

struct WrongCase {
    const char* what;
    bool touch;
    std::vector<int> served;
};

class WrongDish : public PlateFixture, public testing::WithParamInterface<WrongCase> {};

// The customer below wants 1, 5, 10 (a cheese sandwich).
TEST_P(WrongDish, IsRefusedAndPaysNothing) {
    h.UseTouch(GetParam().touch);
    h.StartFreePlay();
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    ASSERT_FALSE(seated.empty());
    CustomerController* customer = seated.front();
    h.OrdersOnlyItsDish(customer);
    customer->order.productIngredientsIDs = {1, 5, 10};
    // The count is kept in step with the replaced list of three.
    customer->order.productIngredients = 3;

    Serve(GetParam().served);
    CarryPlate("serverPlate-1", customer->transform().position());
    const int before = Session().wallet.totalMoneyMade();
    // Drops the lines from filling and carrying, so what is found below was logged by the release.
    Log::Clear();
    h.Release();

    EXPECT_TRUE(Log::Contains("Order is not correct."));
    EXPECT_EQ(customer->patience.moodIndex, 3);
    EXPECT_TRUE(customer->isLeaving);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), before);
    const std::vector<int>& served = GetParam().served;
    for (size_t i = 0; i < served.size(); ++i)
        EXPECT_TRUE(Log::Contains("Delivery Items ID " + std::to_string(i) + " = " + std::to_string(served[i])));
    // Handed over all the same: the plate is empty and back home.
    EXPECT_EQ(h.Plate("serverPlate-1")->deliveryQueueItems, 0);
    EXPECT_TRUE(h.ItemsOn(h.Find("serverPlate-1")).empty());
}

void PrintTo(const WrongCase& c, std::ostream* out) {
    *out << (c.touch ? "touch" : "mouse") << ", serves";
    for (int id : c.served) *out << " " << id;
}

// The same three out of order, a right dish with one more on top, and a right beginning cut short.
// Comparing only the common length would accept the last two.
INSTANTIATE_TEST_SUITE_P(Cases, WrongDish,
                         testing::Values(WrongCase{"AnotherOrder", false, {5, 1, 10}},
                                         WrongCase{"OneTooMany", true, {1, 5, 10, 10}},
                                         WrongCase{"OneTooFew", false, {1, 5}}),
                         [](const testing::TestParamInfo<WrongCase>& info) { return info.param.what; });

// The nearer of the two is the one the tag search finds first, so that the
// last one found, within reach as well, must not take the plate.
TEST_F(PlateFixture, OfTwoCustomersInReachTheNearerReceives) {
    h.StartFreePlay();
    // Three of the four seats taken: two of them are neighbours.
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(3);
    ASSERT_GE(seated.size(), 3u);
    CustomerController *first = nullptr, *later = nullptr;
    // Pairs are tried in tag-search order with i < j, so `first` is the one found earlier. Setting
    // `later` ends both loops at the first pair of neighbours.
    for (size_t i = 0; i < seated.size() && !later; ++i)
        for (size_t j = i + 1; j < seated.size() && !later; ++j)
            if (std::fabs(seated[i]->transform().position().x - seated[j]->transform().position().x) < 1.6f) {
                first = seated[i];
                later = seated[j];
            }
    ASSERT_NE(later, nullptr);
    Serve({1});
    Vector3 a = first->transform().position(), b = later->transform().position();
    // Shifts the plate 0.05 from the midpoint towards `first`. For customers 1.5 apart that is
    // 0.70 across to one and 0.80 to the other.
    const float towardFirst = a.x < b.x ? -0.05f : 0.05f;
    CarryPlate("serverPlate-1", {(a.x + b.x) / 2 + towardFirst, (a.y + b.y) / 2, 0});
    ASSERT_TRUE(first->reach.isCloseEnoughToDelivery);
    ASSERT_TRUE(later->reach.isCloseEnoughToDelivery);
    h.Release();

    EXPECT_TRUE(first->isLeaving);
    // Mood 3 shows that the plate was judged against this customer's order, and refused.
    EXPECT_EQ(first->patience.moodIndex, 3);
    EXPECT_FALSE(later->isLeaving);
    EXPECT_NE(later->patience.moodIndex, 3);
}

}  // namespace
