// The game controller on the real "Game" scene: setup from the saved mode, the
// start delay, the tall-screen camera fit and the seating of customers.
#include "common/GameState.h"
#include "game/MainGameController.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "platform/core/DrawList.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/MoneyMade.h"

namespace {
using log_lines::FirstLines;
using log_lines::HasLine;

// One frame at 60 a second. The arrival checks use it as their unit of tolerance, since a customer
// is first seen at the end of a frame, not at the exact moment it is due.
constexpr float kFrame = 1.0f / 60;

// Runs frames until a customer exists (or `limit` seconds since load); returns
// the time since load at which it was first seen, or -1.
float SecondsUntilFirstCustomer(GameScene& h, float limit) {
    // The limit is tested before each frame, so the returned time can lie up to one frame past it.
    // The -1 of a wait in vain fails the callers' checks that the time is above 0 or near the
    // expected one.
    while (Time::SinceSceneLoad() < limit) {
        h.Frames(1);
        if (!h.Customers().empty()) return Time::SinceSceneLoad();
    }
    return -1;
}
}  // namespace

TEST(MainGameControllerTest, CareerGameTakesTheLevelFromTheStoreAndSpacesItsCustomers) {
    GameScene h;
    h.LoadCareer(750, 150, {1, 2}, true);
    EXPECT_EQ(Session().gameMode, "CAREER");
    EXPECT_EQ(Session().requiredBalance, 750);
    EXPECT_EQ(h.Controller()->availableTime, 150);
    EXPECT_TRUE(Session().canUseCandy);
    EXPECT_FALSE(Session().gameIsStarted);
    EXPECT_TRUE(h.Find("Countdown")->activeInHierarchy());

    // The first customer is due at 5.5 s: the start delay of 4.5 s and 1 s more. The lower bound
    // forgives only the rounding of summed frame times, the upper one allows three frames, 0.05 s.
    const float first = SecondsUntilFirstCustomer(h, 8);
    EXPECT_GE(first, 5.5f - 1e-4f);
    EXPECT_LE(first, 5.5f + 3 * kFrame);
    EXPECT_TRUE(Session().gameIsStarted);
    EXPECT_EQ(GameObject::Find("Countdown"), nullptr) << "the countdown goes when the start delay ends";

    // The second customer is due 6 s after the first, at 5.5 + 6 = 11.5 s. The loop checks each
    // frame until about one frame before that, and the four frames after it carry the time past
    // 11.5 s with some room for rounding.
    while (Time::SinceSceneLoad() < 11.5f - kFrame) {
        h.Frames(1);
        ASSERT_EQ(h.Customers().size(), 1u) << "a second customer came at " << Time::SinceSceneLoad() << " s";
    }
    h.Frames(4);
    EXPECT_EQ(h.Customers().size(), 2u);
}

// Each round frees the chosen seats, lets one customer come and sends it away.
static std::array<int, 4> SeatsChosen(GameScene& h, const std::array<bool, 4>& free, int rounds) {
    std::array<int, 4> chosen{};
    MainGameController* controller = h.Controller();
    for (int i = 0; i < rounds; ++i) {
        // All four flags are written anew in each round, because the last customer took its seat.
        // Setting canCreateNewCustomer by hand skips the 6 s spacing, so a single frame is enough
        // to bring the next customer.
        for (int seat = 0; seat < 4; ++seat) controller->availableSeatForCustomers[seat] = free[seat];
        controller->state.canCreateNewCustomer = true;
        h.Frames(1);
        std::vector<CustomerController*> now = h.Customers();
        // GoogleTest's ASSERT macros need a function that returns void, so this one records the
        // failure and hands back the counts so far. Going on would call front() on an empty list
        // if nobody came.
        if (now.size() != 1) {
            ADD_FAILURE() << "round " << i << ": " << now.size() << " customers";
            return chosen;
        }
        ++chosen[now.front()->mySeat];
        Destroy(now.front()->gameObject());
        // This frame lets the destroyed customer disappear, so that the next round's count of
        // exactly one holds.
        h.Frames(1);
    }
    return chosen;
}

TEST(MainGameControllerTest, CustomersTakeAFreeSeatChosenAtRandom) {
    GameScene h;
    h.Load("Game");
    // The rounds need a game that is past its start delay and has no customer left, so the first
    // one is awaited and then removed.
    ASSERT_GT(SecondsUntilFirstCustomer(h, 6), 0);
    Destroy(h.Customers().front()->gameObject());
    h.Frames(1);

    // Even odds give 80 / 4 = 20 customers to a seat; asking for only 10 leaves room for chance.
    const std::array<int, 4> all = SeatsChosen(h, {true, true, true, true}, 80);
    for (int seat = 0; seat < 4; ++seat) EXPECT_GE(all[seat], 10) << "seat " << seat << " is rarely chosen";

    // With two seats free, 20 rounds give about 10 customers to each, and 4 is the least accepted.
    // The taken seats 1 and 3 must get none at all.
    const std::array<int, 4> some = SeatsChosen(h, {true, false, true, false}, 20);
    EXPECT_EQ(some[1] + some[3], 0) << "a taken seat was given out";
    EXPECT_GE(some[0], 4);
    EXPECT_GE(some[2], 4);
}

TEST(MainGameControllerTest, WhenEverySeatIsTakenTheNextCustomerComesTheFrameAfterOneIsFreed) {
    GameScene h;
    h.Load("Game");
    MainGameController* controller = h.Controller();
    // Seats 0 to 2 are taken from the start, so the first customer sits in seat 3.
    for (int seat = 0; seat < 3; ++seat) controller->availableSeatForCustomers[seat] = false;
    ASSERT_GT(SecondsUntilFirstCustomer(h, 6), 0);
    CustomerController* first = h.Customers().front();
    ASSERT_EQ(first->mySeat, 3);

    h.Seconds(7);  // past the 6 s spacing: a customer could come, but no seat is free
    ASSERT_TRUE(controller->state.canCreateNewCustomer);
    ASSERT_EQ(h.Customers().size(), 1u);

    first->ReceiveOrder({});  // refused: the customer walks off
    // The cap of 600 frames, ten seconds at 60 a second, ends the wait if the seat stays taken.
    // Otherwise the loop stops right after the frame that freed the seat, so the checks below see
    // the moment between the old customer's leaving and the new one's coming.
    int frames = 0;
    while (!controller->availableSeatForCustomers[3] && frames++ < 600) h.Frames(1);
    ASSERT_TRUE(controller->availableSeatForCustomers[3]) << "the seat was never freed";
    ASSERT_TRUE(h.Customers().empty());
    // One frame is enough because the spacing had already run out while the seats were full; a
    // freed seat does not start another 6 s wait.
    h.Frames(1);
    ASSERT_EQ(h.Customers().size(), 1u);
    EXPECT_EQ(h.Customers().front()->mySeat, 3);
    EXPECT_FALSE(controller->availableSeatForCustomers[3]);
}

TEST(MainGameControllerTest, NoCustomerComesOnceTheGameIsFinished) {
    GameScene h;
    h.Load("Game");
    h.Frames(1);
    Session().gameIsFinished = true;
    // Long enough to cover both arrivals of an ordinary game, at 5.5 s and at 11.5 s.
    h.Seconds(13);
    EXPECT_TRUE(h.Customers().empty());
}

TEST(MainGameControllerTest, AnUnknownModePlaysAsFreePlay) {
    GameScene h;
    // This first load leaves a goal of 750 and no candy in the store. The second one must ignore
    // both, which the goal of 10000 and the allowed candy show.
    h.LoadCareer(750, 150, {1}, false);
    Prefs::SetString(PrefKeys::kGameMode, "ARCADE");
    h.Load("Game");
    EXPECT_EQ(Session().gameMode, "FREEPLAY");
    EXPECT_EQ(Session().requiredBalance, 10000);
    EXPECT_TRUE(Session().canUseCandy);
}

TEST(MainGameControllerTest, FreePlayIsTheGameWhenNoModeIsSaved) {
    GameScene h;
    h.Load("Game");
    EXPECT_EQ(Session().gameMode, "FREEPLAY");
    EXPECT_EQ(Session().requiredBalance, 10000);
    EXPECT_TRUE(Session().canUseCandy);
    EXPECT_FALSE(Session().isTutorial);
    // The manager is still there right after the load and goes only once frames run, so this
    // lookup has to come before the wait for the customer.
    EXPECT_FALSE(h.Find("TutorialManager") == nullptr);
    const float first = SecondsUntilFirstCustomer(h, 7);
    EXPECT_NEAR(first, 5.5f, 3 * kFrame);
    EXPECT_EQ(GameObject::Find("TutorialManager"), nullptr) << "outside the tutorial the manager switches off";
}

TEST(MainGameControllerTest, TutorialStartsAtOnceAndSeatsItsFirstCustomerInSeatOne) {
    GameScene h;
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    Prefs::SetInt(PrefKeys::kIsTutorial, 1);
    h.Load("Game");
    EXPECT_TRUE(Session().isTutorial);
    EXPECT_TRUE(Session().gameIsStarted);
    EXPECT_TRUE(h.Find("TutorialModeIndicator")->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("Countdown"), nullptr) << "hidden in the tutorial";
    EXPECT_EQ(GameObject::Find("LevelTimeHolder"), nullptr) << "no clock in the tutorial";

    const float first = SecondsUntilFirstCustomer(h, 3);
    // There is no start delay here, so only the 1 s before the first customer remains of the usual
    // 5.5 s.
    EXPECT_NEAR(first, 1.0f, 3 * kFrame);
    CustomerController* customer = h.Customers().front();
    EXPECT_EQ(customer->mySeat, 1);
    EXPECT_EQ(customer->tutorialCustomerID, 1);
    // Comparing vectors checks the order of the ingredients as well as which they are.
    EXPECT_EQ(customer->order.productIngredientsIDs, (std::vector<int>{1, 2, 5, 4, 10}));

    // Only one tutorial customer at a time, however long the seats stay free.
    h.Seconds(8);
    // The 8 s are longer than the 6 s spacing, so an ordinary game would have sent a second
    // customer by now.
    EXPECT_EQ(h.Customers().size(), 1u);
    EXPECT_TRUE(HasLine("currentTutorialStep: 0")) << "the first customer's arrival opens step 0";
}

TEST(MainGameControllerTest, OwnedShopItemsShowTheirDecorations) {
    GameScene h;
    // The item is stored before the load, and no other item is, so just one of the three
    // decorations may be found.
    Prefs::SetInt(PrefKeys::ShopItemKey(2), 1);
    h.Load("Game");
    EXPECT_EQ(GameObject::Find("Decor-Plant"), nullptr);
    EXPECT_NE(GameObject::Find("Decor-Flowers"), nullptr);
    EXPECT_EQ(GameObject::Find("Decor-Lantern"), nullptr);
}

TEST(MainGameControllerTest, ANewGameForgetsWhatTheLastOneLeft) {
    GameScene h;
    h.Load("Game");
    Session().gameIsFinished = true;
    // The values spoiled before the second load all differ from those a new game starts with, so
    // anything carried over would show.
    SetMoneyMade(Session().wallet, 525);
    for (int plate = 0; plate < 3; ++plate) Session().wallet.ChargeForThrowingAway(15);  // $480, 3 penalties
    Session().maxSlotState = 2;
    h.Load("Game");
    EXPECT_FALSE(Session().gameIsFinished);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
    EXPECT_EQ(Session().wallet.totalPenalties(), 0);
    EXPECT_EQ(Session().maxSlotState, 6);
    EXPECT_EQ(Session().globalTrashLoss, 15);
}

TEST(MainGameControllerTest, MoneyBelowZeroReadsZeroAfterTheControllersTick) {
    GameScene h;
    h.Load("Game");
    h.Frames(1);
    SetMoneyMade(Session().wallet, -30);
    h.Frames(1);
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
}

struct CameraCase {
    int width, height;
    float size;
};

class CameraFitTest : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraFitTest, TallScreensSeeMoreOfTheRestaurant) {
    const CameraCase c = GetParam();
    GameScene h(c.width, c.height);
    h.Load("Game");
    EXPECT_NEAR(Camera::main()->orthographicSize, c.size, 1e-3f);

    // The sum repeats the logged one, with 0.001 added to the width and all of it in float.
    // EXPECT_FLOAT_EQ allows only four units in the last place, so even leaving out that small
    // term would fail.
    const float ratio = static_cast<float>(c.height) / (c.width + 0.001f);
    ASSERT_GE(Log::Lines().size(), 4u);
    std::vector<std::string> lines = FirstLines(4);
    EXPECT_EQ(lines[0], "Screen.height: " + std::to_string(c.height));
    EXPECT_EQ(lines[1], "Screen.width: " + std::to_string(c.width));
    ASSERT_EQ(lines[2].rfind("currentScreenRatio: ", 0), 0u) << lines[2];
    // The 20 here and the 11 below are the lengths of the two prefixes. Text that does not parse
    // becomes NaN, which equals nothing, so the check fails instead of passing by accident.
    EXPECT_FLOAT_EQ(ParseFloat(lines[2].substr(20)).value_or(NAN), ratio);
    ASSERT_EQ(lines[3].rfind("ratioDiff: ", 0), 0u) << lines[3];
    EXPECT_FLOAT_EQ(ParseFloat(lines[3].substr(11)).value_or(NAN), ratio - 1.6666f);
}

// GoogleTest finds PrintTo through the namespace of its argument, so it must stay in the same one
// as CameraCase; otherwise a failure would print the raw bytes of the case.
void PrintTo(const CameraCase& c, std::ostream* out) {
    *out << c.width << "x" << c.height << " sees orthographic size " << c.size;
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(CameraCase{1080, 2340, 6.3002f}, CameraCase{1080, 2160, 5.8835f},
                                           CameraCase{1440, 3200, 6.4391f}, CameraCase{1080, 1920, 5.05f},
                                           CameraCase{720, 1280, 5.05f}, CameraCase{1080, 1800, 5.05f}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, and each must be unique, so the spaced text of PrintTo would
                             // not do.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A phone turned mid-game, or a window resized: the next frame is fitted to the
// new screen exactly as a game started on it, and the whole kitchen is on it.
struct TurnCase {
    int fromWidth, fromHeight, toWidth, toHeight;
};

class ScreenTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(ScreenTurnTest, TheCameraIsFittedAgainAsIfTheGameHadStartedOnTheNewScreen) {
    const TurnCase c = GetParam();
    float startedSize = 0, startedY = 0;
    {
        // The reference game lives in its own block, so it is gone before the turned one is built.
        // Its size and height are copied out because Camera::main() belongs to whichever game is
        // running.
        GameScene started(c.toWidth, c.toHeight);
        started.Load("Game");
        startedSize = Camera::main()->orthographicSize;
        startedY = Camera::main()->transform().position().y;
    }
    GameScene h(c.fromWidth, c.fromHeight);
    h.Load("Game");
    h.Frames(30);
    h.world().SetScreenSize(c.toWidth, c.toHeight);
    h.Frames(1);
    EXPECT_NEAR(Camera::main()->orthographicSize, startedSize, 1e-4f);
    EXPECT_NEAR(Camera::main()->transform().position().y, startedY, 1e-4f);

    // These are the items drawn in the one frame since the turn, so a fit that came a frame late
    // would show here too.
    const DrawList& shown = h.world().LastDrawList();
    std::vector<std::string> kitchen = {"serverPlate-1", "serverPlate-2", "serverPlate-3",
                                        "Grill",         "TrashBin",      "CoffeeMaker"};
    for (int id = 1; id <= 10; ++id) kitchen.push_back(GameScene::DispenserName(id));
    for (const std::string& name : kitchen) {
        int seen = 0;
        for (const DrawItem& item : shown.items) {
            if (item.objectName != name) continue;
            ++seen;
            // An item's x and y are its centre, so half its size to each side gives its edges, in
            // pixels of the new screen.
            EXPECT_GE(item.x - item.width / 2, 0) << name;
            EXPECT_LE(item.x + item.width / 2, c.toWidth) << name;
            EXPECT_GE(item.y - item.height / 2, 0) << name;
            EXPECT_LE(item.y + item.height / 2, c.toHeight) << name;
        }
        // Without this count an object that was not drawn at all would pass, since the loop would
        // have had nothing to check for it.
        EXPECT_GT(seen, 0) << name << " is not drawn";
    }
}

void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.fromWidth << "x" << c.fromHeight << " turned to " << c.toWidth << "x" << c.toHeight;
}

// The turns go both ways between wide and tall, and also from tall to less tall: 1080x2340 to
// 1080x1800 must bring the size back from 6.3002 to 5.05, which a fit that could only enlarge the
// view would miss.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenTurnTest,
                         ::testing::Values(TurnCase{2532, 1170, 1170, 2532}, TurnCase{1170, 2532, 2532, 1170},
                                           TurnCase{1080, 2340, 1080, 1800}, TurnCase{1080, 1800, 1440, 3200},
                                           TurnCase{1280, 720, 720, 1280}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             const TurnCase& c = info.param;
                             return std::to_string(c.fromWidth) + "x" + std::to_string(c.fromHeight) + "_to_" +
                                    std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
                         });
