// What stays where it is while the player's hand is busy with something else:
// the candy jar gives nothing to a finger that slides over it carrying an
// ingredient or a drink, and brewed coffee put back into its machine stays there
// while the next thing is carried, however soon it is taken.
#include <gtest/gtest.h>

#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/TextMesh.h"
#include "serving/SideRequestMover.h"
#include "tests/support/DrinkStation.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
constexpr int kTakenSfx = 5;
// The floor between the grill and the bin: nobody sits within reach of it.
const Vector3 kAway{0.5f, -2.2f, 0};

std::string CandyLabel(GameScene& h) { return h.Find("CandyCountText")->GetComponent<TextMesh>()->text; }
}  // namespace

TEST(NextItemInHand, AFingerCarryingSomethingAcrossTheCandyJarTakesNoCandy) {
    for (const char* dispenser : {"Ingredient-01", "SideRequest-01"}) {
        SCOPED_TRACE(dispenser);
        GameScene h;
        h.UseTouch(true);
        Prefs::SetInt(PrefKeys::kAvailableCandy, 3);
        h.StartFreePlay();
        const Vector3 jar = h.PositionOf("CandyController");

        h.Press(h.PositionOf(dispenser));
        ASSERT_TRUE(Session().hand.itemIsInHand()) << "taken";
        h.MoveTo(jar, 10);
        h.MoveTo(jar + Vector3{0.1f, 0, 0}, 4);  // the finger keeps moving over the jar
        EXPECT_EQ(GameObject::FindWithTag("deliveryCandy"), nullptr);
        EXPECT_FALSE(Session().hand.canDeliverCandy());
        EXPECT_EQ(h.TimesPlayed(kTakenSfx), 1) << "only the first take sounded";
        h.MoveTo(kAway, 10);
        h.Release();
        h.Frames(1);

        EXPECT_EQ(Prefs::GetInt(PrefKeys::kAvailableCandy), 3);
        EXPECT_EQ(CandyLabel(h), "x3");
        EXPECT_TRUE(log_lines::LinesWith("received a candy!").empty());
    }
}

TEST(NextItemInHand, CoffeePutBackStaysInTheMachineWhileTheNextThingIsCarried) {
    // Frames between letting go of the coffee and taking the bun.
    for (int gap : {0, 3}) {
        SCOPED_TRACE("taken " + std::to_string(gap) + " frames after the coffee went back");
        GameScene h;
        h.UseTouch(true);
        h.StartFreePlay();
        ASSERT_FALSE(h.WaitForSeatedCustomers(1).empty()) << "someone to carry the coffee to";
        Ref<GameObject> coffee(drink_station::PutBeansIn(h));
        ASSERT_TRUE(coffee);
        h.Seconds(5.1f);
        ASSERT_TRUE(coffee->GetComponent<SideRequestMover>()->isProcessed);
        const Vector3 home = coffee->transform().position();

        h.Press(home);
        h.MoveTo(kAway);
        h.Release();
        ASSERT_EQ(coffee->tag(), "sideRequest") << "put back";
        h.Frames(gap);

        h.Press(h.PositionOf("Ingredient-01"));
        ASSERT_TRUE(Session().hand.itemIsInHand());
        h.MoveTo(kAway + Vector3{-1, 0.5f, 0}, 8);
        EXPECT_EQ(coffee->transform().parent(), &h.Find("CoffeeMaker")->transform());
        EXPECT_NEAR(coffee->transform().position().x, home.x, 1e-4f);
        EXPECT_NEAR(coffee->transform().position().y, home.y, 1e-4f);
        EXPECT_EQ(coffee->tag(), "sideRequest");
        EXPECT_FALSE(Session().hand.canDeliverSideRequest()) << "no drink is on its way";
        h.Release();
        h.Frames(2);
        ASSERT_TRUE(coffee);
        EXPECT_NEAR(coffee->transform().position().x, home.x, 1e-4f);

        // And it is still the player's to carry.
        h.Press(home);
        h.MoveTo(kAway);
        EXPECT_NEAR(coffee->transform().position().x, kAway.x, 0.01f);
        EXPECT_EQ(coffee->tag(), "deliverySideRequest");
        h.Release();
    }
}
