// The whole tutorial as a player meets it: opened with the menu's tutorial
// button and played to its end panel with the pointer alone. At every step the
// player presses where the highlight is and lets go where the finger's sweep
// ends, so a finger that points the wrong way fails the step it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/GameState.h"
#include "customers/CustomerController.h"
#include "platform/core/DrawList.h"
#include "platform/core/GameObject.h"
#include "platform/core/NumberText.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransform.h"
#include "serving/CoffeeMakerController.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"
#include "tests/support/MenuScreens.h"
#include "tests/tutorial/TutorialPointer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialSteps.h"

using namespace tutorial_pointer;

namespace {
// The finger's sweep holds still at its start from 0.2 s to 0.4 s into its
// animation and at its end from 1.4 s to 1.6 s; it is read in the middle of each.
constexpr int kSweepStartFrame = 18;
constexpr int kSweepEndFrame = 90;
// How far the end of a sweep may be from the middle of what it points at: well
// inside a plate, the grill or the coffee maker's cup spot; on a seated
// customer's figure, which is taller.
constexpr float kPointsAtStation = 0.35f;
constexpr float kPointsAtCustomer = 0.5f;
// The game time the player lets pass after each move.
constexpr float kAfterMove = 0.3f;

// One step: what the finger's sweep should end on (the object's name; "" for
// the tutorial customer who sits), and the line the step's move writes when it
// does not move the step on.
struct Step {
    int step;
    const char* destination;
    const char* doneLine;
};
const std::vector<Step> kScript = {
    {0, "serverPlate-1", ""},
    {1, "Grill", ""},
    {2, "serverPlate-1", ""},
    {3, "serverPlate-1", ""},
    {4, "serverPlate-1", ""},
    {5, "serverPlate-1", ""},
    {6, "", "<b>Tutorial Part #1 is done</b>"},
    {7, "CoffeeMakerTutorialDummy", ""},
    {8, "", "<b>Tutorial Part #2 is done</b>"},
    {9, nullptr, ""},  // the text panel: its button
    {10, "", ""},
    {11, "", "<b>Tutorial is done</b>"},
};

// A tutorial customer as it sits down: which one, the step it opened and what
// it asks for.
struct Arrival {
    int customerId;
    int step;
    std::vector<int> dish;  // empty: a drink only
    int drink;              // -1: no drink
};

class WholeTutorial : public testing::Test {
protected:
    // Opens the menu as the application does and presses its tutorial button.
    void StartFromTheMenu() {
        menu_screens::StartApplication(h);
        menu_screens::ClickAndWait(h, "Button-LoadTutorial");
        ASSERT_EQ(menu_screens::ActiveScene(), "Game");
        ASSERT_TRUE(Session().isTutorial);
    }

    // Runs frames until the pointer of `step` shows (the text panel for step
    // 9), noting each tutorial customer as it sits down. False after `seconds`.
    bool WaitForPointerOf(int step, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            NoteArrivals();
            const bool shown = step == TutorialSteps::kTextPanelStep
                                   ? TextPanelShown()
                                   : FingerShown() && FingerState() == TutorialSteps::FingerStateOf(step);
            if (shown && Session().tutorial.currentTutorialStep() == step) return true;
            h.Frames(1);
        }
        return false;
    }

    void NoteArrivals() {
        for (CustomerController* c : GameScene::Customers()) {
            if (!c->isOnSeat || c == lastSeated.Get()) continue;
            lastSeated = Ref<CustomerController>(c);
            seatedCustomer = lastSeated;
            const CustomerOrder& order = c->order;
            arrivals.push_back({c->tutorialCustomerID, Session().tutorial.currentTutorialStep(),
                                order.isOnlyAskingForDrink ? std::vector<int>{} : order.productIngredientsIDs,
                                order.customerSideReq});
        }
    }

    // The finger's sweep as the player sees it, from its start to its end; at
    // both ends nothing may hide the finger.
    Vector3 WatchTheSweep(int step) {
        h.Frames(kSweepStartFrame);
        EXPECT_EQ(DrawnOverTheFinger(), "") << "step " << step << ": the finger is hidden on its target";
        const Ref<GameObject> finger = static_cast<TutorialManager&>(*Session().tutorialManager).finger;
        const Vector3 start = finger->transform().position();
        h.Frames(kSweepEndFrame - kSweepStartFrame);
        EXPECT_EQ(DrawnOverTheFinger(), "") << "step " << step << ": the finger is hidden where it points";
        return finger->transform().position() - start;
    }

    // The world picture drawn over the finger where it stands, or "" when the
    // finger is on top of everything it overlaps.
    std::string DrawnOverTheFinger() {
        const std::vector<DrawItem>& items = h.world().LastDrawList().items;
        size_t i = 0;
        while (i < items.size() && items[i].objectName != "Finger") ++i;
        if (i == items.size()) return "(the finger is not drawn)";
        const DrawItem& finger = items[i];
        for (++i; i < items.size(); ++i) {
            const DrawItem& over = items[i];
            const bool overlaps = std::abs(over.x - finger.x) < (over.width + finger.width) / 2 &&
                                  std::abs(over.y - finger.y) < (over.height + finger.height) / 2;
            if (!over.ui && overlaps && over.color.a > 0) return over.objectName;
        }
        return "";
    }

    Vector3 DestinationOf(const Step& s) {
        if (*s.destination) return h.PositionOf(s.destination);
        EXPECT_TRUE(seatedCustomer) << "step " << s.step << ": nobody sits to be served";
        return seatedCustomer ? seatedCustomer->transform().position() : Vector3{};
    }

    // Shows where the finger points, then does it: takes what is highlighted
    // and lets go where the sweep ends.
    void Play(const Step& s) {
        ASSERT_TRUE(WaitForPointerOf(s.step, 20)) << "step " << s.step << " never showed its pointer";
        if (!s.destination) {
            h.Click("Button-TutorialNext");
            return;
        }
        const Vector3 from = PlanePosition();
        const Vector3 target = h.PositionOf(TutorialSteps::TargetOf(s.step));
        EXPECT_FLOAT_EQ(from.x, target.x) << "step " << s.step;
        EXPECT_FLOAT_EQ(from.y, target.y) << "step " << s.step;
        const Vector3 sweep = WatchTheSweep(s.step);
        const Vector3 to(from.x + sweep.x, from.y + sweep.y, 0);
        const Vector3 destination = DestinationOf(s);
        const float reach = *s.destination ? kPointsAtStation : kPointsAtCustomer;
        EXPECT_NEAR(to.x, destination.x, reach) << "step " << s.step << " points beside its destination";
        EXPECT_NEAR(to.y, destination.y, reach) << "step " << s.step << " points beside its destination";
        if (onPointerShown) onPointerShown(s, from, to);
        h.Press(from);
        h.MoveTo(to, 12);
        h.Release();
        h.Seconds(kAfterMove);
    }

    // Plays every step before `last` in order; false at the first one that did not go on.
    bool PlayUpTo(int last) {
        for (const Step& s : kScript) {
            if (s.step >= last) break;
            Play(s);
            if (HasFatalFailure()) return false;
            const bool movedOn = Session().tutorial.currentTutorialStep() == s.step + 1;
            const bool done = *s.doneLine && log_lines::HasLine(s.doneLine);
            if (!movedOn && !done) {
                ADD_FAILURE() << "step " << s.step << " was done as the finger showed, and nothing came of it";
                return false;
            }
        }
        return true;
    }
    bool PlayThrough() { return PlayUpTo(TutorialSteps::kCount); }

    static std::vector<int> StepsLogged() {
        const std::string prefix = "currentTutorialStep: ";
        std::vector<int> steps;
        for (const std::string& line : log_lines::LinesStartingWith(prefix))
            steps.push_back(ParseInt(line.substr(prefix.size())).value_or(-1));
        return steps;
    }

    GameScene h;
    // Called as each step's pointer shows, with where its sweep starts and ends,
    // before the player follows it.
    std::function<void(const Step&, Vector3 from, Vector3 to)> onPointerShown;
    Ref<CustomerController> lastSeated;
    Ref<CustomerController> seatedCustomer;
    std::vector<Arrival> arrivals;
};

TEST_F(WholeTutorial, IsPlayedFromTheMenuToItsEndPanelAsTheFingerShows) {
    StartFromTheMenu();
    ASSERT_TRUE(PlayThrough());
    EXPECT_EQ(StepsLogged(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(log_lines::HasLine("Order is correct."));

    // The end panel waits 3 s after the last drink.
    h.Seconds(3 - kAfterMove - 0.1f);
    EXPECT_FALSE(log_lines::HasLine("<b>Tutorial is finished!!!</b>"));
    h.Seconds(0.2f);
    EXPECT_TRUE(log_lines::HasLine("<b>Tutorial is finished!!!</b>"));
    EXPECT_TRUE(h.Find("GameOverPanel")->activeInHierarchy());
    EXPECT_EQ(menu_screens::TextOf("EndPanelLabel"), "Congratulations!");
    EXPECT_NE(GameObject::Find("TutorialIsCompleted"), nullptr);
    EXPECT_TRUE(AllHidden());
}

// Each customer opens its own part: the burger, the coffee, the candy and milk.
// The screen box a step's pointer covers: the highlight on its target, the
// finger's whole sweep to where it lets go, each with its own size around it.
Rect PointerPathOnScreen(const std::vector<DrawItem>& items, Vector3 from, Vector3 to) {
    float padX = 0, padY = 0;
    for (const DrawItem& item : items)
        if (!item.ui && (item.objectName == "TutorialPlane" || item.objectName == "Finger"))
            padX = std::max(padX, item.width / 2), padY = std::max(padY, item.height / 2);
    const Vector3 a = Camera::main()->WorldToScreenPoint(from), b = Camera::main()->WorldToScreenPoint(to);
    const float x0 = std::min(a.x, b.x) - padX, y0 = std::min(a.y, b.y) - padY;
    return {x0, y0, std::max(a.x, b.x) + padX - x0, std::max(a.y, b.y) + padY - y0};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Each step's hint carries a line in words: it comes with the finger, stands
// inside the screen and clear of the target and the finger's sweep, and goes
// once the step is done. The text panel's step has the panel's words alone.
TEST_F(WholeTutorial, EachStepsCaptionComesAndGoesWithItsFingerClearOfItsPath) {
    StartFromTheMenu();
    std::vector<std::string> captions(TutorialSteps::kCount);
    onPointerShown = [&](const Step& s, Vector3 from, Vector3 to) {
        ASSERT_TRUE(CaptionShown()) << "step " << s.step << " shows its finger without its caption";
        captions[s.step] = CaptionText();
        const Rect caption = RectTransform::RectOf(*static_cast<TutorialManager&>(*Session().tutorialManager).tutorialCaptionPanel);
        EXPECT_GE(caption.x, 0) << "step " << s.step;
        EXPECT_GE(caption.y, 0) << "step " << s.step;
        EXPECT_LE(caption.x + caption.width, h.world().ScreenWidth()) << "step " << s.step;
        EXPECT_LE(caption.y + caption.height, h.world().ScreenHeight()) << "step " << s.step;
        const Rect path = PointerPathOnScreen(h.world().LastDrawList().items, from, to);
        EXPECT_FALSE(Overlap(caption, path)) << "step " << s.step << ": the caption covers the target or the finger";
    };
    for (const Step& s : kScript) {
        if (s.step == TutorialSteps::kTextPanelStep) {
            ASSERT_TRUE(WaitForPointerOf(s.step, 20));
            EXPECT_FALSE(CaptionShown()) << "a caption over the text panel";
        }
        Play(s);
        if (HasFatalFailure()) return;
        EXPECT_FALSE(CaptionShown()) << "step " << s.step << " is done and its caption stays";
    }
    EXPECT_EQ(captions[1], "Raw patties go on the grill first");
    EXPECT_EQ(captions[2], "Cooked! Take it off before it burns");
    EXPECT_EQ(captions[5], "Top bun last. A wrong plate? Bin it: $15 lost");
    for (int step = 1; step < TutorialSteps::kCount; ++step) {
        if (step == TutorialSteps::kTextPanelStep) continue;
        EXPECT_FALSE(captions[step].empty()) << "step " << step;
        EXPECT_NE(captions[step], captions[step - 1]) << "step " << step << " says what the step before said";
    }
}

TEST_F(WholeTutorial, EachCustomerComesAtItsOwnStepWithItsOwnOrder) {
    StartFromTheMenu();
    ASSERT_TRUE(PlayThrough());
    ASSERT_EQ(arrivals.size(), 3u) << "one customer for each part";
    const std::vector<Arrival> expected = {{1, 0, {1, 2, 5, 4, 10}, -1}, {2, 7, {}, 3}, {3, 9, {}, 2}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(arrivals[i].customerId, expected[i].customerId) << "customer " << i + 1;
        EXPECT_EQ(arrivals[i].step, expected[i].step) << "customer " << i + 1;
        EXPECT_EQ(arrivals[i].dish, expected[i].dish) << "customer " << i + 1;
        EXPECT_EQ(arrivals[i].drink, expected[i].drink) << "customer " << i + 1;
    }
}

struct QuickCase {
    int step;
    float since;  // the game time since the step began when the player acts
};
void PrintTo(const QuickCase& c, std::ostream* os) { *os << "step " << c.step; }

class QuickPlayer : public WholeTutorial, public testing::WithParamInterface<QuickCase> {};

// The plate, the coffee and the last drink end their steps without moving the
// step on. Handed over before the step's hint shows, they leave no hint behind
// pointing at an empty plate or machine: nothing shows until the next step's
// own pointer (or the end panel).
TEST_P(QuickPlayer, AStepDoneBeforeItsHintShowsLeavesThePointerHidden) {
    const QuickCase& c = GetParam();
    StartFromTheMenu();
    ASSERT_TRUE(PlayUpTo(c.step));
    ASSERT_EQ(Session().tutorial.currentTutorialStep(), c.step);
    h.Seconds(c.since - kAfterMove);
    h.Press(h.PositionOf(TutorialSteps::TargetOf(c.step)));
    h.MoveTo(seatedCustomer->transform().position());
    h.Release();
    ASSERT_TRUE(AllHidden()) << "the hint showed before the player was done";
    const Step& s = kScript[c.step];
    ASSERT_TRUE(log_lines::HasLine(s.doneLine)) << "not handed over";
    for (int frame = 0; frame < 20 * 60; ++frame) {
        if (Session().tutorial.currentTutorialStep() != c.step || Session().tutorial.tutorialIsFinished()) return;
        ASSERT_FALSE(PlaneShown() || FingerShown() || CaptionShown())
            << "a hint for the step already done, after " << frame << " frames";
        h.Frames(1);
    }
    ADD_FAILURE() << "the tutorial did not go on";
}

INSTANTIATE_TEST_SUITE_P(Steps, QuickPlayer,
                         testing::Values(QuickCase{6, kAfterMove},
                                         QuickCase{8, CoffeeMakerController::processTimer + 0.05f},
                                         QuickCase{11, kAfterMove}),
                         [](const testing::TestParamInfo<QuickCase>& info) {
                             return "Step" + std::to_string(info.param.step);
                         });

}  // namespace
