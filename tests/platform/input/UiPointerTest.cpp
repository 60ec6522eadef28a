// UI buttons click only on a press that starts and ends over them, as on a phone.
#include "platform/input/UiPointer.h"

#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/PointerTracker.h"
#include "platform/render/Button.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Runs simulated presses through PointerTracker and World to UI buttons and records each click by
// button name. A step handles the pointer reading set just before it, so every press, move or
// release below takes its own frame unless a test queues several events first. The tests cover
// where a press must start and end, which target is on top, how a held button is drawn, and
// whether changes to the scene between presses reach the next one.
constexpr float kFrame = 1 / 60.0f;

// Gives each test its own world, one root canvas and a mouse-driven pointer. All buttons made
// through MakeButton add their names to the same clicks list, so its content shows both which
// buttons fired and in what order.
class UiPointerTest : public ::testing::Test {
protected:
    UiPointerTest() {
        InstallEngineServices(world);
        canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    }

    // A button with an image whose rect is (x, y, w, h) in pixels at the reference screen.
    Button* MakeButton(const std::string& name, Rect r, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(parent ? parent : &canvas->transform());
        RectTransform* rt = o->AddComponent<RectTransform>();
        // The anchor is the parent's top-left corner in y-up space, while the rect counts y
        // downwards, hence the minus sign. The position is that of the centre: {100, 100, 200,
        // 100} gives (200, -150).
        rt->anchor = {0, 1};
        rt->anchoredPosition = {r.x + r.width / 2, -(r.y + r.height / 2)};
        rt->sizeDelta = {r.width, r.height};
        o->AddComponent<Image>();
        Button* b = o->AddComponent<Button>();
        // The name is copied into the listener because the parameter is gone by the time a click
        // happens.
        b->listeners.push_back([this, name] { clicks.push_back(name); });
        return b;
    }

    // The tracker's reading has to be handed over before Step, which is where the UI acts on it
    // and the draw list is renewed.
    void Frame() {
        world.SetPointer(pointer.NextFrame());
        world.Step(kFrame);
    }
    void Press(Vector2 at) {
        pointer.MouseDown(at);
        Frame();
    }
    void MoveTo(Vector2 at) {
        pointer.MouseMove(at);
        Frame();
    }
    void Release(Vector2 at) {
        pointer.MouseUp(at);
        Frame();
    }
    // Takes two frames, so the button is seen held in one and let go in the next.
    void Tap(Vector2 at) {
        Press(at);
        Release(at);
    }

    World world;
    Canvas* canvas = nullptr;
    PointerTracker pointer;
    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(UiPointerTest, ClickNeedsThePressToStartAndEndOverTheButton) {
    MakeButton("Button-Pause", {100, 100, 200, 100});
    Vector2 inside{150, 150}, outside{500, 500};

    Press(inside);
    EXPECT_EQ(clicks, Clicks{}) << "nothing happens on the way down";
    Release(inside);
    EXPECT_EQ(clicks, Clicks{"Button-Pause"});

    // Two presses that must not click: one that starts on the button and ends outside, then one
    // that starts outside and ends on it.
    Press(inside);
    MoveTo(outside);
    Release(outside);
    Press(outside);
    MoveTo(inside);
    Release(inside);
    EXPECT_EQ(clicks, Clicks{"Button-Pause"});

    Press(inside);
    MoveTo(outside);
    // The point {250, 180} is inside the rect, which spans x 100 to 300 and y 100 to 200, but
    // differs from the press point. Leaving the button does not cancel the press.
    MoveTo({250, 180});
    Release({250, 180});
    EXPECT_EQ(clicks, (Clicks{"Button-Pause", "Button-Pause"})) << "back over it before letting go";
}

TEST_F(UiPointerTest, PressAndReleaseWithinOneFrameClicks) {
    MakeButton("Button-Restart", {0, 0, 100, 100});
    // Both events are queued before a single frame, so the UI gets the press and the release in
    // the same step and must still count them as one click.
    pointer.MouseDown({50, 50});
    pointer.MouseUp({50, 50});
    Frame();
    EXPECT_EQ(clicks, Clicks{"Button-Restart"});
}

// Each tap lands in the middle of one button: not interactable, component disabled, or object
// inactive.
TEST_F(UiPointerTest, ButtonsThatCannotBePressedDoNothing) {
    Button* locked = MakeButton("MissionButton-2", {0, 0, 100, 100});
    locked->interactable = false;
    Button* off = MakeButton("Switched-Off", {200, 0, 100, 100});
    off->enabled = false;
    Button* hidden = MakeButton("Hidden", {400, 0, 100, 100});
    hidden->gameObject()->SetActive(false);
    Tap({50, 50});
    Tap({250, 50});
    Tap({450, 50});
    EXPECT_EQ(clicks, Clicks{});

    // Calling Click directly skips the pointer path, so this check is separate from the taps
    // above.
    locked->Click();
    EXPECT_EQ(clicks, Clicks{}) << "Click itself checks interactable";
}

TEST_F(UiPointerTest, ButtonTurnedNonInteractableWhileHeldDoesNotClick) {
    Button* b = MakeButton("ShopItem-1", {0, 0, 100, 100});
    Press({50, 50});
    // The press was accepted while the button was still interactable, so the state has to be
    // looked at again on release.
    b->interactable = false;
    Release({50, 50});
    EXPECT_EQ(clicks, Clicks{});
}

TEST_F(UiPointerTest, ButtonsWorkWhileTheGameIsPaused) {
    MakeButton("Button-Unpause", {0, 0, 100, 100});
    // With the time scale at 0 scaled time stands still, yet steps must go on delivering pointer
    // input, or a pause menu could never be closed.
    Time::SetTimeScale(0);
    Tap({50, 50});
    EXPECT_EQ(clicks, Clicks{"Button-Unpause"});
}

TEST_F(UiPointerTest, TopmostTargetTakesThePress) {
    MakeButton("Button-Pause", {0, 0, 100, 100});
    // A later canvas draws on top: its panel covers the pause button, its own button works.
    GameObject* pauseUi = GameObject::Create("PausePanelUI");
    pauseUi->AddComponent<Canvas>()->sortingOrder = 1;
    GameObject* panel = GameObject::Create("PausePanel");
    panel->transform().SetParent(&pauseUi->transform());
    // A stretched panel fills its canvas, so the rect of the button inside it is still measured
    // from the screen's top-left corner.
    panel->AddComponent<RectTransform>()->stretch = true;
    panel->AddComponent<Image>();
    MakeButton("Button-Unpause", {50, 50, 100, 100}, &panel->transform());

    // The point {20, 20} meets only the panel, which has no button but still swallows the press.
    // At {60, 60} the two buttons overlap, and the one on the higher canvas gets it.
    Tap({20, 20});
    Tap({60, 60});
    EXPECT_EQ(clicks, Clicks{"Button-Unpause"});

    // An image that is no raycast target is still there but lets presses through to the canvas
    // below.
    panel->GetComponent<Image>()->raycastTarget = false;
    Tap({20, 20});
    EXPECT_EQ(clicks, (Clicks{"Button-Unpause", "Button-Pause"}));
}

TEST_F(UiPointerTest, PressOnAButtonsOwnIconGoesToTheButton) {
    Button* shop = MakeButton("ShopItem-2", {0, 0, 200, 200});
    GameObject* icon = GameObject::Create("Icon");
    icon->transform().SetParent(&shop->transform());
    icon->AddComponent<RectTransform>()->sizeDelta = {50, 50};
    // The icon has an image and so can take the press itself, but it has no Button. The press must
    // be passed up to the parent that has one.
    icon->AddComponent<Image>();
    Tap({100, 100});
    EXPECT_EQ(clicks, Clicks{"ShopItem-2"});
}

TEST_F(UiPointerTest, HeldButtonLooksPressedOnlyWhileThePointerIsOverIt) {
    Button* b = MakeButton("Button-LoadShop", {0, 0, 100, 100});
    // With a white image the drawn colour equals the tint itself, which allows the exact
    // comparisons below.
    b->GetComponent<Image>()->color = {1, 1, 1, 1};
    // Reads the last item drawn, which is this button because nothing else in the scene has an
    // image.
    auto drawnColor = [&] { return world.LastDrawList().items.back().color; };

    Press({50, 50});
    EXPECT_TRUE(b->IsPressed());
    EXPECT_EQ(drawnColor(), b->pressedTint);
    // The press is still remembered while the pointer is away; only the pressed look is dropped.
    MoveTo({300, 300});
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(drawnColor(), Color::White());
    MoveTo({50, 50});
    Release({50, 50});
    EXPECT_FALSE(b->IsPressed());

    b->interactable = false;
    // The draw list is the one from the latest step, so the new state needs a frame before its
    // tint can be read.
    Frame();
    EXPECT_EQ(drawnColor(), b->disabledTint);
}

TEST_F(UiPointerTest, NamedHandlersGoThroughTheInstalledInvoker) {
    std::vector<std::string> called;
    // The invoker is static and shared by all buttons, and this one refers to a local vector.
    Button::handlerInvoker = [&](Button& b, const std::string& handler) {
        called.push_back(b.gameObject()->name() + ":" + handler);
    };
    Button* b = MakeButton("Switch-Sound", {0, 0, 100, 100});
    b->onClick = {"ButtonStateController.ChangeButtonState", "ButtonStateController.ChangeSoundState"};
    Tap({10, 10});
    // Cleared before the test ends, since the invoker would otherwise outlive the vector it writes
    // to and be called by clicks in later tests.
    Button::handlerInvoker = nullptr;
    EXPECT_EQ(called, (std::vector<std::string>{"Switch-Sound:ButtonStateController.ChangeButtonState",
                                                "Switch-Sound:ButtonStateController.ChangeSoundState"}));
    EXPECT_EQ(clicks, Clicks{"Switch-Sound"}) << "listeners run after the named handlers";
}

// The UI walk keeps the scene's roots between presses; whatever changed the
// roots since must reach the next press.
TEST_F(UiPointerTest, UiMadeMovedOrDestroyedBetweenPressesIsHitWhereItNowIs) {
    MakeButton("Button-Pause", {0, 0, 100, 100});
    // Builds a root canvas that sorts above the fixture's one, with a full-size image that blocks
    // presses, and returns the root so that it can be moved or destroyed whole.
    auto coveringPanel = [] {
        GameObject* ui = GameObject::Create("PausePanelUI");
        ui->AddComponent<Canvas>()->sortingOrder = 1;
        GameObject* panel = GameObject::Create("PausePanel");
        panel->transform().SetParent(&ui->transform());
        panel->AddComponent<RectTransform>()->stretch = true;
        panel->AddComponent<Image>();
        return ui;
    };
    Tap({50, 50});
    ASSERT_EQ(clicks, Clicks{"Button-Pause"});

    GameObject* cover = coveringPanel();
    Tap({50, 50});
    EXPECT_EQ(clicks, Clicks{"Button-Pause"}) << "a canvas made since covers the button";

    Destroy(cover);
    // Destroy is carried out during a step, so this frame lets the canvas go before the next tap.
    Frame();
    Tap({50, 50});
    EXPECT_EQ(clicks, (Clicks{"Button-Pause", "Button-Pause"})) << "a canvas destroyed since covers nothing";

    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    // The cover is made as a root and then moved under the inactive holder, which takes it out of
    // the roots and makes it inactive through its parent.
    cover = coveringPanel();
    cover->transform().SetParent(&holder->transform());
    Tap({50, 50});
    ASSERT_EQ(clicks, (Clicks{"Button-Pause", "Button-Pause", "Button-Pause"})) << "under a switched-off holder";
    // Back at the top it is active again, as only its parent was switched off. No frame runs in
    // between, so the next press has to notice the change itself.
    cover->transform().SetParent(nullptr);
    Tap({50, 50});
    EXPECT_EQ(clicks, (Clicks{"Button-Pause", "Button-Pause", "Button-Pause"}))
        << "a canvas moved out to the top since covers the button";
}

// A World made where the last one stood, with as many objects made and moved,
// must not be taken for the last one.
TEST(UiPointerWorlds, AFreshWorldWhereTheLastOneStoodHasItsOwnButtons) {
    // The optional keeps its value in place, so the second World gets the same address as the
    // first.
    std::optional<World> world;
    PointerTracker pointer;
    int clicks = 0;
    auto makeButton = [&] {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* o = GameObject::Create("Button-Pause");
        o->transform().SetParent(&canvas->transform());
        o->AddComponent<RectTransform>()->stretch = true;
        o->AddComponent<Image>();
        o->AddComponent<Button>()->listeners.push_back([&] { ++clicks; });
        return canvas;
    };
    auto tap = [&] {
        for (bool down : {true, false}) {
            if (down) pointer.MouseDown({50, 50});
            else pointer.MouseUp({50, 50});
            world->SetPointer(pointer.NextFrame());
            world->Step(kFrame);
        }
    };
    world.emplace();
    InstallEngineServices(*world);
    // Making and destroying a button here lets the first world create as many objects as the
    // second will. The tap that follows makes the UI look at this world's roots, so there is
    // something old that could be mistaken for the new world's.
    world->DestroyNow(makeButton());
    tap();
    ASSERT_EQ(clicks, 0) << "its button is gone";

    // The first world is torn down completely before the next one is built in its place.
    world.reset();
    world.emplace();
    InstallEngineServices(*world);
    makeButton();
    tap();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
