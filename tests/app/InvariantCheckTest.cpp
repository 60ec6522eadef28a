// The rules a checked run keeps after every frame: each one broken on purpose
// in the real game scene (or the scene it is about) ends the frame with its line,
// and real play, legitimate dips included, breaks none.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/GameLoop.h"
#include "app/InvariantCheck.h"
#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/prefs/Prefs.h"
#include "serving/PlateController.h"
#include "tests/support/GameScene.h"
#include "tests/support/MoneyMade.h"

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Runs `frames` frames of a checked loop; the broken-invariant line, or "".
std::string CheckedFrames(GameScene& h, int frames = 2) {
    // The backend gets the world's own screen size, so the checked loop sees the same screen the
    // scene was built for.
    HeadlessBackend backend(h.world().ScreenWidth(), h.world().ScreenHeight());
    GameLoop loop(h.world(), backend);
    // The checks go on before the first frame runs. Each call builds a new loop, so frames run
    // earlier through the scene itself are not run by this one.
    loop.CheckInvariants();
    PointerTracker tracker;
    try {
        // Two frames are the default because the rule on money below 0 speaks only when the second
        // frame finds it still there; one frame would miss it. A broken rule leaves RunFrame as an
        // exception, so the frames after it are not run and its text becomes the result. Other
        // exceptions pass through and fail the test.
        for (int i = 0; i < frames; ++i) loop.RunFrame(tracker);
    } catch (const BrokenInvariant& broken) { return broken.what(); }
    return "";
}

// A free-play game with its first customer seated.
CustomerController* FirstSeatedCustomer(GameScene& h) {
    h.StartFreePlay();
    return h.WaitForSeatedCustomers(1).at(0);
}

// One way to break a rule: breakIt sets up a fresh scene and leaves it broken for the checked
// frames that follow, while rule only labels the failure messages.
struct Case {
    const char* rule;
    std::function<void(GameScene&)> breakIt;
    std::string line;  // what the line says after "broken invariant: "
};

// The scene is loaded and broken inside each breakIt, before checking starts, so the first checked
// frame already meets the fault.
TEST(InvariantCheckTest, EachRuleBrokenOnPurposeEndsTheFrameWithItsLine) {
    const Case cases[] = {
        {"more customers than seats",
         [](GameScene& h) {
             h.StartFreePlay();
             const int seats = static_cast<int>(h.Controller()->availableSeatForCustomers.size());
             // The bound is inclusive to get one customer too many: with 4 seats, i runs from 0 to
             // 4 and makes five. The last one also gets seat 4, which does not exist, yet the line
             // expected is the one about the count.
             for (int i = 0; i <= seats; ++i) h.SpawnCustomer("Customer-Ann", {0.75f, 2.6f, 0.2f}, i);
         },
         "customers for 4 seats"},
        {"two customers on one seat",
         [](GameScene& h) {
             CustomerController* c = FirstSeatedCustomer(h);
             // The newcomer takes the first customer's place and seat number, so the two clash
             // whichever seat the game gave out.
             h.SpawnCustomer("Customer-Ann", c->destination, c->mySeat);
         },
         " both sit on seat "},
        {"a customer on a seat there is not", [](GameScene& h) { FirstSeatedCustomer(h)->mySeat = 7; },
         " sits on seat 7 of 4"},
        {"a seat marked free under a customer",
         [](GameScene& h) {
             CustomerController* c = FirstSeatedCustomer(h);
             // Only the flag changes; the customer keeps its seat number, so the two records of
             // who sits where disagree.
             h.Controller()->availableSeatForCustomers[c->mySeat] = true;
         },
         " is marked free but "},
        {"a seat marked taken with nobody on it",
         [](GameScene& h) {
             h.Load("Game");
             h.Frames(1);
             // The opposite disagreement: seat 3, the last of the four counted from 0, is taken by
             // its flag alone.
             h.Controller()->availableSeatForCustomers[3] = false;
         },
         "seat 3 is marked taken but no customer sits on it"},
        {"a plate's count against its list",
         [](GameScene& h) {
             h.StartFreePlay();
             // Only the count changes and the list stays empty. The next case fills the list and
             // leaves the count at 0, so a check that looked one way only would fail one of the
             // two.
             h.Plate("serverPlate-2")->deliveryQueueItems = 2;
         },
         "plate 'serverPlate-2' counts 2 ingredients but holds 0"},
        {"a plate's list against its count",
         [](GameScene& h) {
             h.StartFreePlay();
             h.Plate("serverPlate-1")->deliveryQueueItemsContent = {1, 10};
         },
         "plate 'serverPlate-1' counts 0 ingredients but holds 2"},
        {"money left below 0 by the frame tick",
         [](GameScene& h) {
             h.StartFreePlay();
             // With the controller active, its tick would raise the money to 0 again and the fault
             // would be gone by the second frame. Switched off, it leaves the -15 in place for
             // both.
             h.Controller()->gameObject()->SetActive(false);
             SetMoneyMade(Session().wallet, -15);
         },
         "the money made stays below 0 for two frames: -15"},
        {"stored coins below 0",
         [](GameScene& h) {
             h.Load("Menu");
             // The value is written after the load, so it is what the store holds when the checked
             // frames begin.
             Prefs::SetInt(PrefKeys::kPlayerMoney, -1);
         },
         "stored \"PlayerMoney\" is -1"},
        {"stored candy below 0",
         [](GameScene& h) {
             h.StartFreePlay();
             Prefs::SetInt(PrefKeys::kAvailableCandy, -2);
         },
         "stored \"AvailableCandy\" is -2"},
        {"live objects without bound",
         [](GameScene& h) {
             h.Load("Shop");
             // The scene's own objects come on top of these, so making exactly the limit is enough
             // to pass it. The expected line spells out 5000, so a change of the constant has to
             // be made there too.
             for (size_t i = 0; i < InvariantCheck::kMostLiveObjects; ++i) GameObject::Create("Leak");
         },
         " live objects, more than the 5000 a scene may hold"},
        {"a position that is not a number",
         [](GameScene& h) {
             h.Load("Menu");
             // One bad coordinate is enough. The expected text stops right after "(nan", which
             // leaves the other coordinates open.
             GameObject::Create("Lost")->transform().localPosition.x = kNaN;
         },
         "object 'Lost' has a local position that is not finite (nan"},
        {"a scale that overflows down the hierarchy",
         [](GameScene& h) {
             h.Load("LevelSelection");
             GameObject* parent = GameObject::Create("Big");
             GameObject* child = GameObject::Create("Bigger");
             child->transform().SetParent(&parent->transform(), false);
             // A float reaches about 3.4e38, so each local scale is finite by itself; only their
             // product down the hierarchy, 9e38 times 1e38 or so, becomes infinite. That is why
             // the line names the child by its path and not the parent.
             parent->transform().localScale = {3e38f, 1, 1};
             child->transform().localScale = {3e38f, 1, 1};
         },
         "object 'Big/Bigger' has a scale that is not finite (inf"},
    };
    for (const Case& c : cases) {
        GameScene h;
        c.breakIt(h);
        const std::string line = CheckedFrames(h);
        // rfind from position 0 asks whether the line starts with this text, so an empty line,
        // meaning no rule was broken, fails here. The frame number is left open because the cases
        // run different numbers of frames first.
        EXPECT_EQ(line.rfind("bistro: frame ", 0), 0u) << c.rule << ": " << line;
        EXPECT_NE(line.find(": broken invariant: "), std::string::npos) << c.rule << ": " << line;
        EXPECT_NE(line.find(c.line), std::string::npos) << c.rule << ": " << line << "\nexpected: " << c.line;
    }
}

TEST(InvariantCheckTest, TheLineNamesTheFrameThatBrokeTheRule) {
    GameScene h;
    h.Load("Menu");
    h.Frames(10);
    Prefs::SetInt(PrefKeys::kPlayerMoney, -1);
    // Read before the checked frames run: the fault is already there, so the very next frame must
    // report it, not the second of the two.
    const uint64_t next = h.world().frameCount + 1;
    EXPECT_EQ(CheckedFrames(h),
              "bistro: frame " + std::to_string(next) + ": broken invariant: stored \"PlayerMoney\" is -1");
}

// A discard may push the money below 0 after the controller's tick; the next
// tick raises it to 0, so one frame below 0 is no fault.
TEST(InvariantCheckTest, MoneyBelowZeroForOneFrameIsNoFault) {
    GameScene h;
    h.StartFreePlay();
    SetMoneyMade(Session().wallet, -15);
    // Three frames give the two-frame rule time to speak if the controller, active here, did not
    // bring the money back up.
    EXPECT_EQ(CheckedFrames(h, 3), "");
    EXPECT_EQ(Session().wallet.totalMoneyMade(), 0);
}

// The rule is asked directly with chosen host ids, so no routine has to be brought into these
// states.
TEST(InvariantCheckTest, ARoutineOnAHostThatIsGoneOrAsleepBreaksTheRule) {
    GameScene h;
    h.Load("Menu");
    GameObject* asleep = GameObject::Create("Asleep");
    asleep->SetActive(false);
    GameObject* gone = GameObject::Create("Gone");
    // The id is copied while the object still exists, because the pointer must not be followed
    // after Destroy. The expected line has only index and generation to name it by.
    const ObjectId goneId = gone->id();
    Destroy(gone);
    h.Frames(1);
    EXPECT_EQ(InvariantCheck::RoutineHostsRule(h.world(), {asleep->id()}),
              "a routine runs on 'Asleep', which is inactive");
    EXPECT_EQ(InvariantCheck::RoutineHostsRule(h.world(), {goneId}),
              "a routine runs on object " + std::to_string(goneId.index) + "." + std::to_string(goneId.generation) +
                  ", which has been destroyed");
    EXPECT_EQ(InvariantCheck::RoutineHostsRule(h.world(), h.world().RunningRoutineHosts()), "")
        << "the menu's own routines all have live hosts";
}

// Following a handle whose object is gone ends a checked run in the middle of
// the frame, with the same status and line as any broken rule.
TEST(InvariantCheckDeathTest, FollowingAReferenceToADestroyedObjectEndsTheRun) {
    // In this style the child process starts the test program anew and runs this test again up to
    // the statement, so the statement builds its whole scene itself.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // This fault ends the process instead of throwing, so CheckedFrames could not catch it. The
    // check is switched on last, just before the handle is followed, so that loading the scene and
    // running its frames cannot set it off.
    EXPECT_EXIT(
        {
            GameScene h;
            h.Load("Menu");
            GameObject* gone = GameObject::Create("Gone");
            Ref<GameObject> ref(gone);
            Destroy(gone);
            h.Frames(2);
            InvariantCheck::EndRunOnEmptyFollow();
            (void)ref->name();
        },
        testing::ExitedWithCode(kBrokenInvariantStatus),
        "bistro: frame [0-9]+: broken invariant: Ref<GameObject> followed while empty: its object \\(id [0-9.]+\\) has "
        "been destroyed");
}

// Every scene, and the game played for a while in each of its modes, keeps every rule.
TEST(InvariantCheckTest, RealScenesKeepEveryRule) {
    // The Game scene is not in this list because it is played below, for longer and in each mode.
    for (const char* scene : {"Init", "Menu", "LevelSelection", "Shop", "BuyCoinPack"}) {
        GameScene h;
        h.Load(scene);
        EXPECT_EQ(CheckedFrames(h, 120), "") << scene;
    }
    const std::vector<std::function<void(GameScene&)>> games = {
        [](GameScene& h) { h.StartFreePlay(); },
        [](GameScene& h) { h.StartTutorial(); },
        [](GameScene& h) {
            h.LoadCareer(100, 30, {1, 2}, true);
        },
    };
    for (const auto& start : games) {
        GameScene h;
        start(h);
        // 40 * 60 makes 2400 checked frames for each mode, against 120 for the scenes above.
        EXPECT_EQ(CheckedFrames(h, 40 * 60), "");
    }
}

}  // namespace
