// Which frames the window draws and shows: only those that differ from what it
// shows already, or that it must show again because its pixels went away.
#include "platform/backends/sdl/PresentGate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/PrefKeys.h"
#include "platform/backends/sdl/FrameDiff.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameHarness.h"

namespace {

// Feeds frames to a gate the way the window does, counting the frames it shows.
class Window {
public:
    bool Offer(const DrawList& list, bool hidden = false) {
        const bool changed = !has_ || !FrameDiff::SameFrame(list, last_);
        if (changed) last_ = list;
        has_ = true;
        const bool shown = gate.ShouldPresent(changed, hidden);
        presents += shown;
        return shown;
    }
    PresentGate gate;
    int presents = 0;

private:
    DrawList last_;
    bool has_ = false;
};

DrawList Scene() {
    DrawList list;
    list.screenWidth = 540, list.screenHeight = 900;
    DrawItem wall;
    wall.x = 270, wall.y = 200, wall.width = 540, wall.height = 400;
    wall.texture = "pattern:stripes";
    DrawItem score = wall;
    score.kind = DrawKind::Text;
    score.text = "120";
    list.items = {wall, score};
    return list;
}

TEST(PresentGateTest, AnUnchangedDrawListPresentsNothing) {
    Window window;
    const DrawList scene = Scene();
    EXPECT_TRUE(window.Offer(scene)) << "the first frame is always shown";
    EXPECT_FALSE(window.Offer(scene));
    EXPECT_FALSE(window.Offer(scene));
    window.gate.AskRedraw();  // an expose or a resize
    EXPECT_TRUE(window.Offer(scene));
    EXPECT_FALSE(window.Offer(scene));
}

// Each change of what shows is drawn; a change only of which object drew it is not.
TEST(PresentGateTest, AnyVisibleChangePresents) {
    struct Case {
        const char* what;
        void (*edit)(DrawList&);
        bool shows;
    };
    const Case cases[] = {
        {"an item moved", [](DrawList& l) { l.items[0].x += 1; }, true},
        {"a tint", [](DrawList& l) { l.items[0].color.a = 0.5f; }, true},
        {"a pattern scrolled", [](DrawList& l) { l.items[0].textureOffset.x = 0.25f; }, true},
        {"a texture", [](DrawList& l) { l.items[0].texture = "pattern:checker"; }, true},
        {"a text", [](DrawList& l) { l.items[1].text = "125"; }, true},
        {"an item more", [](DrawList& l) { l.items.push_back(l.items[0]); }, true},
        {"the clear colour", [](DrawList& l) { l.clearColor.g = 0.3f; }, true},
        {"the screen", [](DrawList& l) { l.screenHeight = 960; }, true},
        {"only an object name", [](DrawList& l) { l.items[0].objectName = "Wall-2"; }, false},
    };
    for (const Case& c : cases) {
        Window window;
        DrawList scene = Scene();
        window.Offer(scene);
        c.edit(scene);
        EXPECT_EQ(window.Offer(scene), c.shows) << c.what;
    }
}

// A hidden or minimised window draws nothing, and shows the latest frame once back.
TEST(PresentGateTest, AHiddenWindowDrawsNothingUntilShownAgain) {
    Window window;
    DrawList scene = Scene();
    window.Offer(scene);
    scene.items[1].text = "125";
    EXPECT_FALSE(window.Offer(scene, true));
    EXPECT_FALSE(window.Offer(Scene(), true));
    EXPECT_TRUE(window.Offer(Scene(), false)) << "what it showed before hiding is stale";
    EXPECT_FALSE(window.Offer(Scene(), false));
}

// The real game, paused by its button: after the pause panel has come up, the window
// shows no further frame however long the player stays away.
TEST(PresentGateTest, APausedGamePresentsNothing) {
    GameHarness h;
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    h.Load("Game");
    h.Seconds(3);
    h.Click("Button-Pause");
    h.Seconds(1);  // the panel settles
    Window window;
    for (int f = 0; f < 600; ++f) {
        h.Frames(1);
        window.Offer(h.world().LastDrawList());
    }
    EXPECT_EQ(window.presents, 1);
}

}  // namespace
