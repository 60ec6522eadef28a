// The draw list walks the UI from a kept tree of each canvas, and a press walks
// it with WalkUi: both must meet the same objects in the same order, at the same
// rects and fades, so what is drawn on top is what a press reaches.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/DrawList.h"
#include "platform/core/GameObject.h"
#include "platform/render/ComponentCast.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "platform/render/UiWalk.h"
#include "tests/support/GameHarness.h"

namespace {

// An item's object, centre and width (a text's height is its line height, not its rect's).
std::string Line(const std::string& name, float x, float y, float width) {
    std::ostringstream out;
    out << name << " at " << x << "," << y << " width " << width;
    return out.str();
}

// One line per UI item, as the draw list has them.
std::vector<std::string> Drawn(const DrawList& list) {
    std::vector<std::string> lines;
    for (const DrawItem& d : list.items)
        if (d.ui) lines.push_back(Line(d.objectName, d.x, d.y, d.width));
    return lines;
}

// One line per switched-on Image or Text, in the order WalkUi visits them.
std::vector<std::string> Walked() {
    std::vector<std::string> lines;
    WalkUi([&](const UiNode& n) {
        for (const auto& c : n.object->components())
            if (c->enabled && (ComponentAs<Image>(*c) || ComponentAs<Text>(*c)))
                lines.push_back(Line(n.object->name(), n.rect.Center().x, n.rect.Center().y, n.rect.width));
    });
    return lines;
}

TEST(UiDrawOrder, TheDrawListMeetsTheUiAsAPressDoes) {
    GameHarness h;
    h.Load("Game");
    for (int second = 0; second < 12; ++second) {
        h.Seconds(1);
        const std::vector<std::string> drawn = Drawn(h.world().LastDrawList());
        ASSERT_GT(drawn.size(), 3u) << "the game's HUD is drawn";
        ASSERT_EQ(drawn, Walked()) << "after " << second + 1 << " s";
    }
    // A panel hidden and shown again between frames.
    GameObject* hud = nullptr;
    for (const DrawItem& d : h.world().LastDrawList().items)
        if (d.ui && !hud) hud = h.world().FindByName(d.objectName);
    ASSERT_NE(hud, nullptr);
    hud->SetActive(false);
    h.Frames(1);
    EXPECT_EQ(Drawn(h.world().LastDrawList()), Walked()) << "with " << hud->name() << " hidden";
    hud->SetActive(true);
    h.Frames(1);
    EXPECT_EQ(Drawn(h.world().LastDrawList()), Walked()) << "with " << hud->name() << " shown again";
}

}  // namespace
