// The ends that are not a career clock: a career level won by serving a customer
// through the pointer, the free-play goal (announced once, the game goes on),
// the tutorial's end panel, and sending every customer away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "customers/CustomerController.h"
#include "game/MainGameController.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/MoneyMade.h"
#include "tutorial/TutorialManager.h"

namespace {
using log_lines::CountOfLine;

// Handed to SpawnCustomer together with seat index 1 as the place the customer walks to. The z of
// 0.2 is the depth at which the controller's own customers start.
const Vector3 kSeat{-0.73f, 2.6f, 0.2f};

std::string Label(GameScene& h, const std::string& name) { return h.Find(name)->GetComponent<Text>()->text; }

// Every seat counts as taken, so only the test's own customer comes.
void TakeEverySeat(GameScene& h) {
    // The flags belong to the loaded scene's controller, so this must follow the load, and it must
    // come before 5.5 s, when the first customer is due. With no seat free the controller only
    // waits: setting one flag back to true would let a customer in.
    for (size_t seat = 0; seat < h.Controller()->availableSeatForCustomers.size(); ++seat)
        h.Controller()->availableSeatForCustomers[seat] = false;
}

TEST(GameGoalTest, ServingTheLevelsTargetWinsItAndMoneyShowsThePayment) {
    GameScene h;
    h.AddAudioPlayers();
    // LoadCareer takes neither the level's id nor its prize, so both are stored before it. The id
    // shows up at the win in the level key and the career progress, the prize in the player's
    // money.
    Prefs::SetInt(PrefKeys::kCareerLevelId, 1);
    Prefs::SetInt(PrefKeys::kCareerPrize, 200);
    // A goal of 1 lets a payment of any size win the level.
    h.LoadCareer(1, 120, {3}, false);
    TakeEverySeat(h);
    // The start delay lasts 4.5 s, so the customer is made just after it has ended.
    h.Seconds(4.6f);
    CustomerController* customer = h.SpawnCustomer("Customer-Ann", kSeat, 1, [](CustomerController& c) {
        c.order.customerNeeds = 2;  // cheese sandwich: 1, 5, 10
        // With both chances at zero the order stays the bare sandwich, so the three ingredients
        // put on the plate below are the whole of it.
        c.order.askingSideRequestChance = 0;
        c.order.sideReqWithNoMainOrderChance = 0;
    });
    h.Seconds(2);
    ASSERT_TRUE(customer->isOnSeat);
    for (int id : {1, 5, 10}) h.PutOnPlate(id, "serverPlate-2");
    EXPECT_EQ(Label(h, "MoneyText"), "$0");

    // The plate is dropped half a unit below the customer's position. The wallet holds the payment
    // as soon as the drag returns, while the label and the win need one more frame.
    h.Drag(h.PositionOf("serverPlate-2"), customer->transform().position() + Vector3(0, -0.5f, 0), 12);
    const int paid = Session().wallet.totalMoneyMade();
    ASSERT_GT(paid, 0) << "the customer did not pay";
    h.Frames(1);
    EXPECT_EQ(Label(h, "MoneyText"), "$" + std::to_string(paid));
    EXPECT_TRUE(Session().gameIsFinished);
    EXPECT_EQ(Label(h, "EndPanelLabel"), "Success!");
    EXPECT_EQ(Label(h, "MissionTargetLabel"), std::to_string(paid) + " of 1");
    // The stored money is the prize alone; with the payment added it would be more than 200.
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kPlayerMoney), 200);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kUserLevelAdvance), 1);
    EXPECT_TRUE(Prefs::HasKey(PrefKeys::LevelKey(1)));
}

TEST(GameGoalTest, TheFreePlayGoalIsAnnouncedOnceAndTheGameGoesOn) {
    GameScene h;
    h.StartFreePlay();
    // One dollar short of the goal of 10000, so a comparison that is off by one shows here.
    SetMoneyMade(Session().wallet, 9999);
    h.Frames(2);
    EXPECT_NE(h.Controller()->endPanelLabelUI->text, "Bravo!");
    SetMoneyMade(Session().wallet, 10000);
    // The balance stays at the goal through all these frames, so a check that did not remember its
    // announcement would log the line and play effect 7 over and over.
    h.Seconds(3);
    EXPECT_EQ(CountOfLine("Wow, You beat the goal in freeplay mode. But You can continue... :)"), 1);
    EXPECT_EQ(h.TimesPlayed(7), 1);
    EXPECT_EQ(h.Controller()->endPanelLabelUI->text, "Bravo!");
    EXPECT_FALSE(Session().gameIsFinished);
    EXPECT_FALSE(h.Controller()->gameoverPanelHolder->activeInHierarchy()) << "free play shows no end panel";
    const std::string clock = Label(h, "TimeText");
    // The clock shows whole seconds, so a wait longer than one second is sure to change its text.
    h.Seconds(1.5f);
    EXPECT_NE(Label(h, "TimeText"), clock) << "the clock goes on";
}

TEST(GameGoalTest, TheTutorialsEndShowsItsOwnPanel) {
    GameScene h;
    h.StartTutorial();
    MainGameController* controller = h.Controller();
    Session().tutorialManager->FinishIt();
    // The two waits bracket the 3 s: not finished after 2.9 s, finished by 3.1 s.
    h.Seconds(2.9f);
    ASSERT_FALSE(Session().gameIsFinished) << "the script finishes 3 s after FinishIt";
    h.Seconds(0.2f);
    ASSERT_TRUE(Session().gameIsFinished);
    EXPECT_TRUE(controller->gameoverPanelHolder->activeInHierarchy());
    EXPECT_EQ(Label(h, "EndPanelLabel"), "Congratulations!");
    EXPECT_EQ(Label(h, "MissionTargetLabel"), "N/A");
    EXPECT_EQ(Label(h, "MissionTimeLabel"), "N/A");
    EXPECT_EQ(controller->resultStarsUI->sprite, controller->availableStarIcons.at(3));
    EXPECT_FALSE(controller->retryButton->activeInHierarchy());
    EXPECT_TRUE(controller->tutorialIsCompletedUI->gameObject()->activeInHierarchy());
    EXPECT_TRUE(controller->tutorialModeIndicatorUI->activeInHierarchy());
    // The end writes this text without spaces around the colon, unlike the running clock's "01 :
    // 56"; until then the tutorial's time box is blank.
    EXPECT_EQ(controller->timeText->text, "00:00");
    EXPECT_EQ(CountOfLine("<b>Tutorial is finished!!!</b>"), 1);
    EXPECT_EQ(h.TimesPlayed(4), 1);
}

// The tutorial is a free-play game, so its earnings can reach the free-play
// goal; its end still comes when its script has finished. A scene whose goal
// is 20: the tutorial's first customer alone pays more than that.
TEST(GameGoalTest, ATutorialThatReachedTheGoalStillEnds) {
    GameScene h;
    h.AddScene("TutorialGoal", "game/TutorialGoal.json");
    h.AddAudioPlayers();
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    Prefs::SetInt(PrefKeys::kIsTutorial, 1);
    h.Load("TutorialGoal");
    h.Frames(2);
    ASSERT_TRUE(Session().isTutorial);
    ASSERT_EQ(Session().requiredBalance, 20);

    // A balance equal to the goal already counts as reaching it.
    SetMoneyMade(Session().wallet, 20);  // as the first customer's payment leaves it
    h.Frames(1);
    EXPECT_EQ(CountOfLine("Wow, You beat the goal in freeplay mode. But You can continue... :)"), 1);
    EXPECT_FALSE(Session().gameIsFinished) << "the goal does not end the tutorial";
    Session().tutorialManager->FinishIt();
    h.Seconds(2.9f);
    EXPECT_FALSE(Session().gameIsFinished);
    h.Seconds(0.2f);
    ASSERT_TRUE(Session().gameIsFinished);
    EXPECT_EQ(CountOfLine("<b>Tutorial is finished!!!</b>"), 1);
    EXPECT_EQ(Label(h, "EndPanelLabel"), "Congratulations!");
    EXPECT_TRUE(h.Controller()->gameoverPanelHolder->activeInHierarchy());
    EXPECT_EQ(h.TimesPlayed(4), 1);
}

TEST(GameGoalTest, ForcedCustomersAllWalkOff) {
    GameScene h;
    h.StartFreePlay();
    // A Ref turns false once its object is destroyed, so it can still be asked after the customers
    // have gone; a kept controller pointer would dangle by then.
    std::vector<Ref<GameObject>> seated;
    for (CustomerController* c : h.WaitForSeatedCustomers(2)) seated.push_back(c->gameObject());
    h.Controller()->ForceCustomersToLeave();
    // No frame runs between the call and this check, so the customers must count as leaving as
    // soon as the call returns.
    EXPECT_TRUE(h.Customers().empty()) << "every customer is on its way out";
    h.Seconds(5);
    // Only the remembered customers are checked, because the freed seats may have drawn in new
    // ones during the 5 s.
    for (const Ref<GameObject>& customer : seated) EXPECT_FALSE(customer) << "a customer stayed";
}

}  // namespace
