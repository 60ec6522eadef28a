/*
 * Plays the candy dispenser with simulated presses and moves, and judges the outcome by what was
 * drawn, the hand's state, the stored stock and the log. The fixture owns the game scene and the
 * shared gestures; a test that needs stock stores it before the game is loaded, then carries a
 * candy somewhere and lets go. Picking up is tried with mouse and touch, while handing over,
 * career levels and tutorial steps each have a table of cases.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/core/DrawList.h"
#include "platform/core/World.h"
#include "platform/input/Collider.h"
#include "platform/prefs/Prefs.h"
#include "serving/CandyController.h"
#include "serving/CandyMover.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tutorial/TutorialManager.h"

namespace {
using log_lines::HasLine;

// Where nobody sits: the middle of the floor, far below the seats.
const Vector3 kAwayFromCustomers{0, -1.0f, 0};

// What the player sees of the dispenser in the last frame drawn.
struct DispenserView {
    bool shown = false;     // the candy icon is drawn at all
    float iconAlpha = 0;    // the icon's transparency
    std::string countText;  // the stock label, "" when not drawn
};

// Reads the last frame drawn, not the objects, so a change shows here only after another frame has
// run. What was not drawn keeps its default: not shown, alpha 0, empty text.
DispenserView Look(World& world) {
    DispenserView view;
    for (const DrawItem& item : world.LastDrawList().items) {
        // Both the name and the texture must match, so another object called "Icon" is not taken
        // for the dispenser's.
        if (item.objectName == "Icon" && item.texture == "glyph:🍬") {
            view.shown = true;
            view.iconAlpha = item.color.a;
        }
        if (item.objectName == "CandyCountText") view.countText = item.text;
    }
    return view;
}

// The candy in the player's hand, or null.
GameObject* CandyInHand() { return GameObject::FindWithTag("deliveryCandy"); }

class CandyFixture : public testing::Test {
protected:
    Vector3 Dispenser() const { return h.PositionOf("CandyController"); }
    CandyController* Controller() const { return h.Find("CandyController")->GetComponent<CandyController>(); }

    // A free-play game just loaded: its countdown has only begun.
    void LoadFreePlay() {
        // Sound players and game mode are put in place before the scene loads, so it starts with
        // both.
        h.AddAudioPlayers();
        Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
        h.Load("Game");
        h.Frames(2);
    }

    // Takes a candy and carries it, still held, to `spot`.
    void CarryCandy(Vector3 spot) {
        // The pointer stays down afterwards; the caller must release it. When no candy can be had,
        // the same gesture runs with an empty hand, which is how the refusals are tested.
        h.Press(Dispenser());
        h.MoveTo(spot, 8);
    }

    GameScene h;
};

// The parameter is true for touch and false for mouse; each TEST_P of this class runs once with
// either.
class CandyTest : public CandyFixture, public testing::WithParamInterface<bool> {
protected:
    // Runs before the test's body, so the kind of input is settled before a game is loaded.
    void SetUp() override { h.UseTouch(GetParam()); }
};

TEST_P(CandyTest, WithNoStockTheIconIsDimmedTheLabelReadsX0AndNothingIsTaken) {
    h.StartFreePlay();  // "AvailableCandy" was never stored
    DispenserView view = Look(h.world());
    EXPECT_TRUE(view.shown);
    EXPECT_FLOAT_EQ(view.iconAlpha, 0.5f);
    EXPECT_EQ(view.countText, "x0");

    CarryCandy(Dispenser() + Vector3{0, 1, 0});
    EXPECT_EQ(CandyInHand(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
    EXPECT_FALSE(Session().hand.canDeliverCandy());
    // Sound 5 serves these tests as the sign of a pick-up: it is expected once per candy taken and
    // not at all after a refusal.
    EXPECT_FALSE(h.Played(5));
    h.Release();
}

TEST_P(CandyTest, ATakenCandyFollowsThePointerAndSaysItIsInHand) {
    Prefs::SetInt(PrefKeys::kAvailableCandy, 2);
    h.StartFreePlay();
    EXPECT_FLOAT_EQ(Look(h.world()).iconAlpha, 1);
    EXPECT_EQ(Look(h.world()).countText, "x2");

    // A point off both axes, so that a candy which followed the pointer in one direction only
    // would be noticed.
    const Vector3 spot{0.4f, -0.3f, 0};
    CarryCandy(spot);
    GameObject* candy = CandyInHand();
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->name(), "DeliveryCandy");
    Vector3 at = candy->transform().position();
    EXPECT_NEAR(at.x, spot.x, 0.01f);
    EXPECT_NEAR(at.y, spot.y, 0.01f);  // no lift
    EXPECT_EQ(at.z, -0.5f);
    EXPECT_EQ(candy->transform().localScale, (Vector3{1.1f, 1.1f, 0.001f}));
    EXPECT_FALSE(candy->GetComponent<Collider>()->enabled);
    EXPECT_TRUE(Session().hand.itemIsInHand());
    EXPECT_TRUE(Session().hand.canDeliverCandy());
    EXPECT_EQ(h.TimesPlayed(5), 1);

    // A Ref turns empty when its object is destroyed, whereas the plain pointer would dangle. It
    // has to be made while the candy still exists.
    Ref<GameObject> kept(candy);
    h.Release();
    h.Frames(1);
    EXPECT_FALSE(kept) << "a candy let go of is gone";
    EXPECT_FALSE(Session().hand.canDeliverCandy());
}

// One place to let go of the candy, and the stock and label expected afterwards from a start of 3.
struct HandOver {
    const char* what;
    bool toTheCustomer;
    int storedAfter;
    const char* labelAfter;
};

void PrintTo(const HandOver& c, std::ostream* out) { *out << c.what << ", stored " << c.storedAfter; }

class CandyHandOver : public CandyFixture, public testing::WithParamInterface<HandOver> {};

// Lets a seated customer lose patience, releases a candy either on them or far away, and compares
// patience, stock, label and log. The far case shows that a candy let go of elsewhere costs
// nothing and refills nobody.
TEST_P(CandyHandOver, ACustomerWhoGetsItIsRefilledAndTheStockGoesDownByOne) {
    const HandOver& c = GetParam();
    Prefs::SetInt(PrefKeys::kAvailableCandy, 3);
    h.StartFreePlay();
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    ASSERT_FALSE(seated.empty());
    CustomerController* customer = seated.front();
    h.Seconds(5);
    const float waited = customer->patience.currentCustomerPatience;
    // At least 4 of the full patience must be gone after the 5 seconds; otherwise a refill to
    // within 0.1 of full could not be told from no change.
    ASSERT_LT(waited, customer->patience.customerPatience - 4);

    Vector3 spot = c.toTheCustomer ? customer->transform().position() : kAwayFromCustomers;
    CarryCandy(spot);
    ASSERT_NE(CandyInHand(), nullptr);
    // Checked while the candy is still held, since the release ends the candy's life.
    EXPECT_EQ(customer->reach.isCloseEnoughToCandy, c.toTheCustomer);
    h.Release();
    // Gives the scene a frame to draw the new count, as Look reads the last drawn one.
    h.Frames(1);

    EXPECT_EQ(CandyInHand(), nullptr);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), c.storedAfter);
    EXPECT_EQ(Look(h.world()).countText, c.labelAfter);
    EXPECT_EQ(HasLine(customer->gameObject()->name() + " received a candy!"), c.toTheCustomer);
    // A refilled customer may have lost a little again in the frame since, hence the 0.1. One who
    // got nothing must have gone on waiting, below the earlier value.
    if (c.toTheCustomer)
        EXPECT_NEAR(customer->patience.currentCustomerPatience, customer->patience.customerPatience, 0.1f);
    else EXPECT_LT(customer->patience.currentCustomerPatience, waited);
}

INSTANTIATE_TEST_SUITE_P(Candy, CandyHandOver,
                         testing::Values(HandOver{"ToTheCustomer", true, 2, "x2"},
                                         HandOver{"AwayFromEveryone", false, 3, "x3"}),
                         [](const testing::TestParamInfo<HandOver>& info) { return info.param.what; });

// The nearer of the two is the one the tag search finds first, so that the
// last one found, within reach as well, must not take the candy.
TEST_P(CandyTest, OfTwoCustomersWithinReachTheNearerGetsIt) {
    Prefs::SetInt(PrefKeys::kAvailableCandy, 1);
    LoadFreePlay();
    // The two middle seats are kept from the controller's own customers.
    MainGameController* game = GameScene::Controller();
    game->availableSeatForCustomers[1] = false;
    game->availableSeatForCustomers[2] = false;
    h.SpawnCustomer("Customer-Ann", {-0.73f, 2.6f, 0.2f}, 1);
    h.SpawnCustomer("Customer-Ben", {0.73f, 2.6f, 0.2f}, 2);
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(2, 4);
    ASSERT_EQ(seated.size(), 2u);

    // About halfway between them, within reach of both, a little nearer the first.
    const Vector3 a = seated[0]->transform().position(), b = seated[1]->transform().position();
    // The shift of 0.05 goes towards the first customer on whichever side they sit. With a.x =
    // -0.73 and b.x = 0.73 the candy is held at x = -0.05, which is 0.68 from the first and 0.78
    // from the second.
    CarryCandy({(a.x + b.x) / 2 + (a.x < b.x ? -0.05f : 0.05f), (a.y + b.y) / 2, 0});
    // Both must be in reach, or the test would say nothing about choosing between them.
    ASSERT_TRUE(seated[0]->reach.isCloseEnoughToCandy);
    ASSERT_TRUE(seated[1]->reach.isCloseEnoughToCandy);
    h.Release();

    EXPECT_TRUE(HasLine(seated[0]->gameObject()->name() + " received a candy!"));
    EXPECT_FALSE(HasLine(seated[1]->gameObject()->name() + " received a candy!"));
    // One candy was stored and one is used up, whoever else was in reach.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 0);
}

TEST_P(CandyTest, ASecondPickWithinAQuarterSecondTakesNothing) {
    Prefs::SetInt(PrefKeys::kAvailableCandy, 5);
    h.StartFreePlay();
    // This quick pick starts the rest that the two slides below are timed against.
    h.Tap(Dispenser());  // taken and let go of at once
    ASSERT_EQ(h.TimesPlayed(5), 1);

    // A finger sliding over a drink dispenser with its hand empty takes a
    // drink, so these slides stay in the sign row, clear of the drinks below.
    const Vector3 besideTheSign = Dispenser() + Vector3{-1.0f, 0, 0};
    // Short enough that the following slide still falls within the quarter second of rest.
    h.Seconds(0.1f);
    CarryCandy(besideTheSign);
    EXPECT_EQ(CandyInHand(), nullptr) << "still resting";
    h.Release();

    // With the earlier 0.1 s this makes the full 0.25 s since the tap, so the second slide comes
    // after the rest. It also shows that the refused try did not start the rest anew.
    h.Seconds(0.15f);
    CarryCandy(besideTheSign);
    EXPECT_NE(CandyInHand(), nullptr) << "rested";
    h.Release();
    // The tap and the last slide make two; the refused slide between them must add no sound.
    EXPECT_EQ(h.TimesPlayed(5), 2);
}

TEST_P(CandyTest, ACandyCanBeTakenDuringTheStartCountdown) {
    Prefs::SetInt(PrefKeys::kAvailableCandy, 1);
    LoadFreePlay();
    // Guards the test's premise: if the countdown were already over, the pick below would prove
    // nothing.
    ASSERT_FALSE(Session().gameIsStarted);

    CarryCandy(kAwayFromCustomers);
    EXPECT_NE(CandyInHand(), nullptr);
    h.Release();
    // The ingredients wait for the countdown; the candy does not.
    h.Seconds(0.3f);
    // The contrast to the candy: the same kind of press on an ingredient must leave the hand empty
    // at this moment.
    h.Press(h.PositionOf(GameScene::DispenserName(1)));
    EXPECT_EQ(GameScene::IngredientInHand(), nullptr);
    h.Release();
}

TEST_P(CandyTest, NoCandyIsTakenOnceTheGameIsOver) {
    Prefs::SetInt(PrefKeys::kAvailableCandy, 2);
    h.StartFreePlay();
    // Set directly, which spares playing a whole game to its end.
    Session().gameIsFinished = true;
    CarryCandy(kAwayFromCustomers);
    EXPECT_EQ(CandyInHand(), nullptr);
    EXPECT_FALSE(Session().hand.itemIsInHand());
    h.Release();
    // The refused pick must leave the stock as it was, not just the hand.
    EXPECT_EQ(Look(h.world()).countText, "x2");
}

// testing::Bool() supplies false and true, which become the name endings "Mouse" and "Touch".
INSTANTIATE_TEST_SUITE_P(MouseAndTouch, CandyTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Mouse"; });

// One stored value of the level's candy setting, and whether the dispenser should then be there.
struct CareerCandy {
    const char* what;
    int storedCanUseCandy;
    bool dispenserShown;
};

void PrintTo(const CareerCandy& c, std::ostream* out) { *out << "canUseCandy " << c.storedCanUseCandy; }

class CandyInCareer : public CandyFixture, public testing::WithParamInterface<CareerCandy> {};

// Checks the dispenser three ways after the countdown: the object's active flag, what is drawn,
// and whether a press at its place yields a candy.
TEST_P(CandyInCareer, ALevelWithoutCandyHidesTheDispenserForTheWholeGame) {
    const CareerCandy& c = GetParam();
    Prefs::SetInt(PrefKeys::kAvailableCandy, 4);
    h.AddAudioPlayers();
    h.SetCareerLevel(100, 90, {1, 2}, c.storedCanUseCandy == 1);
    // SetCareerLevel takes a bool and cannot express the value 2, so the raw number is stored
    // after it and before the load. The order matters: the other way round the helper could
    // overwrite it.
    Prefs::SetInt(PrefKeys::kCanUseCandy, c.storedCanUseCandy);
    h.Load("Game");
    // Object and place are kept right after the load, so the later steps need not look up a
    // dispenser that may be hidden by then.
    Ref<GameObject> dispenser(GameObject::Find("CandyController"));
    ASSERT_TRUE(dispenser);
    const Vector3 at = dispenser->transform().position();

    h.Seconds(6);  // through the countdown and into the game
    EXPECT_EQ(dispenser->activeSelf(), c.dispenserShown);
    EXPECT_EQ(Look(h.world()).shown, c.dispenserShown);
    EXPECT_EQ(Look(h.world()).countText.empty(), !c.dispenserShown);

    // Pressed at the remembered place even when nothing is shown there, to prove that a hidden
    // dispenser gives nothing.
    h.Press(at);
    h.MoveTo(kAwayFromCustomers, 8);
    EXPECT_EQ(CandyInHand() != nullptr, c.dispenserShown);
    h.Release();
    h.Frames(1);
    // Holds in all three cases: either no candy was taken, or it was let go of far from the
    // customers.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 4);
}

// The value 2 pins down that exactly 1 allows candy, not just anything other than 0.
INSTANTIATE_TEST_SUITE_P(Candy, CandyInCareer,
                         testing::Values(CareerCandy{"LevelWithCandy", 1, true},
                                         CareerCandy{"LevelWithoutCandy", 0, false},
                                         CareerCandy{"AnyOtherValue", 2, false}),
                         [](const testing::TestParamInfo<CareerCandy>& info) { return info.param.what; });

// The tutorial step in force when the candy is handed over, and the step expected right after.
struct TutorialCandy {
    const char* what;
    int stepBefore;
    int stepAfter;
};

void PrintTo(const TutorialCandy& c, std::ostream* out) { *out << "step " << c.stepBefore << " to " << c.stepAfter; }

class CandyInTutorial : public CandyFixture, public testing::WithParamInterface<TutorialCandy> {};

// Hands a candy to a customer with nothing in stock, and checks that the count stops at zero
// instead of going to -1.
TEST_P(CandyInTutorial, ACandyIsGivenWithAnEmptyStockAndTheStoreStaysAtZero) {
    const TutorialCandy& c = GetParam();
    h.StartTutorial();  // "AvailableCandy" was never stored
    DispenserView view = Look(h.world());
    EXPECT_FLOAT_EQ(view.iconAlpha, 1) << "the tutorial always lets a candy be taken";
    EXPECT_EQ(view.countText, "x0");
    std::vector<CustomerController*> seated = h.WaitForSeatedCustomers(1);
    ASSERT_FALSE(seated.empty());
    CustomerController* customer = seated.front();
    // Jumps straight to the wanted step instead of playing the ones before it.
    Session().tutorialManager->UpdateTutorialStep(c.stepBefore, 0);

    CarryCandy(customer->transform().position());
    ASSERT_NE(CandyInHand(), nullptr);
    h.Release();

    EXPECT_TRUE(HasLine(customer->gameObject()->name() + " received a candy!"));
    // Handing over moves the tutorial on at the candy step, 10 to 11; at step 9 the customer still
    // gets the candy but the step stays 9.
    EXPECT_EQ(Session().tutorial.currentTutorialStep(), c.stepAfter);
    h.Frames(1);
    // The fallback of -1 tells a stored 0 from a value never stored, so this also proves that the
    // stock was written.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy, -1), 0);
    // The controller's own count has to agree with the stored one.
    EXPECT_EQ(Controller()->availableCandy, 0);
    EXPECT_EQ(Look(h.world()).countText, "x0");
}

INSTANTIATE_TEST_SUITE_P(Candy, CandyInTutorial,
                         testing::Values(TutorialCandy{"AtTheCandyStep", 10, 11}, TutorialCandy{"AtAnotherStep", 9, 9}),
                         [](const testing::TestParamInfo<TutorialCandy>& info) { return info.param.what; });

}  // namespace
