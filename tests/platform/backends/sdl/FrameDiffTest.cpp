#include "platform/backends/sdl/FrameDiff.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kW = 1000, kH = 1000;

DrawItem At(float x, float y, const char* texture = "") {
    DrawItem item;
    item.x = x, item.y = y, item.width = 20, item.height = 20;
    item.texture = texture;
    return item;
}

PixelBox BoxOf(const DrawItem& item) {
    return {static_cast<int>(item.x - 10), static_cast<int>(item.y - 10), static_cast<int>(item.x + 10),
            static_cast<int>(item.y + 10)};
}

std::vector<PixelBox> Changed(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
    std::vector<PixelBox> bb, ab;
    for (const DrawItem& i : before) bb.push_back(BoxOf(i));
    for (const DrawItem& i : after) ab.push_back(BoxOf(i));
    return FrameDiff::Changed(before, bb, after, ab, kW, kH);
}

TEST(FrameDiffTest, OnlyWhatChangedIsRedrawn) {
    const std::vector<DrawItem> scene = {At(100, 100), At(500, 500, "glyph:🍔"), At(900, 900)};
    EXPECT_TRUE(Changed(scene, scene).empty());

    // A moved item: where it was and where it is now.
    std::vector<DrawItem> moved = scene;
    moved[1].x = 700;
    EXPECT_EQ(Changed(scene, moved), (std::vector<PixelBox>{{490, 490, 510, 510}, {690, 490, 710, 510}}));

    // A changed look in place (tint, glyph, scroll) is one box.
    for (auto edit : {+[](DrawItem& i) { i.color.a = 0.5f; }, +[](DrawItem& i) { i.texture = "glyph:🍳"; },
                      +[](DrawItem& i) { i.textureOffset.x = 0.25f; }}) {
        std::vector<DrawItem> edited = scene;
        edit(edited[1]);
        EXPECT_EQ(Changed(scene, edited), (std::vector<PixelBox>{{490, 490, 510, 510}}));
    }
    // Names are for tests and debugging and draw nothing.
    std::vector<DrawItem> renamed = scene;
    renamed[1].objectName = "Plate";
    EXPECT_TRUE(Changed(scene, renamed).empty());
}

TEST(FrameDiffTest, InsertedRemovedAndReorderedItems) {
    const std::vector<DrawItem> scene = {At(100, 100), At(300, 300), At(500, 500), At(900, 900)};
    // A coin appears between two items: the items after it keep their looks, only the coin is new.
    std::vector<DrawItem> grown = scene;
    grown.insert(grown.begin() + 2, At(700, 100));
    EXPECT_EQ(Changed(scene, grown), (std::vector<PixelBox>{{690, 90, 710, 110}}));
    EXPECT_EQ(Changed(grown, scene), (std::vector<PixelBox>{{690, 90, 710, 110}}));

    // Two items swap places in the order: both are redrawn, since overlaps may now differ.
    std::vector<DrawItem> swapped = scene;
    std::swap(swapped[1], swapped[2]);
    std::vector<PixelBox> boxes = Changed(scene, swapped);
    EXPECT_EQ(boxes, (std::vector<PixelBox>{{290, 290, 310, 310}, {490, 490, 510, 510}}));
}

TEST(FrameDiffTest, BoxesMergeClipAndGiveWayToAFullRedraw) {
    // Overlapping changes become one box; off-screen parts are cut away.
    std::vector<DrawItem> before = {At(100, 100), At(110, 105), At(995, 500)};
    std::vector<DrawItem> after = before;
    for (DrawItem& i : after) i.color.r = 0;
    EXPECT_EQ(Changed(before, after), (std::vector<PixelBox>{{90, 90, 120, 115}, {985, 490, 1000, 510}}));

    // Many small changes are merged down to a few boxes that still hold all of them.
    std::vector<DrawItem> dots, lit;
    for (int i = 0; i < 40; ++i) dots.push_back(At(20.0f + i * 24, 20.0f + (i % 7) * 130));
    lit = dots;
    for (DrawItem& i : lit) i.color.g = 0;
    std::vector<PixelBox> merged = Changed(dots, lit);
    EXPECT_LE(merged.size(), FrameDiff::kMaxBoxes);
    for (const DrawItem& d : dots) {
        bool held = false;
        for (const PixelBox& b : merged)
            held |= b.x0 <= d.x - 10 && b.x1 >= d.x + 10 && b.y0 <= d.y - 10 && b.y1 >= d.y + 10;
        EXPECT_TRUE(held) << d.x << "," << d.y;
    }

    // A change covering most of the screen is simply the whole screen.
    std::vector<PixelBox> big = FrameDiff::Simplify({{0, 0, 900, 800}}, kW, kH);
    EXPECT_EQ(big, (std::vector<PixelBox>{{0, 0, kW, kH}}));
}

TEST(FrameDiffTest, ItemsAroundSomeThatAppearedOrWentAwayStillMatch) {
    auto bounds = [](const std::vector<DrawItem>& items) {
        std::vector<PixelBox> b;
        for (const DrawItem& i : items) b.push_back(BoxOf(i));
        return b;
    };
    auto matches = [&](const std::vector<DrawItem>& before, const std::vector<DrawItem>& after) {
        return FrameDiff::Matches(before, bounds(before), after, bounds(after));
    };
    const std::vector<DrawItem> scene = {At(100, 100), At(300, 300), At(500, 500), At(700, 700), At(900, 900)};
    EXPECT_EQ(matches(scene, scene), (std::vector<int>{0, 1, 2, 3, 4}));

    // A customer arrives with an order (three items) while the first item and the last
    // one change: the items in between keep their matches.
    std::vector<DrawItem> arrived = scene;
    arrived.insert(arrived.begin() + 2, {At(200, 800), At(215, 800), At(230, 800)});
    arrived.front().color.r = 0;
    arrived.back().color.r = 0;
    EXPECT_EQ(matches(scene, arrived), (std::vector<int>{-1, 1, -1, -1, -1, 2, 3, -1}));
    // They leave again.
    EXPECT_EQ(matches(arrived, scene), (std::vector<int>{-1, 1, 5, 6, -1}));
    // Only what came and went is redrawn, not everything between the first and last change.
    EXPECT_EQ(Changed(scene, arrived),
              (std::vector<PixelBox>{{90, 90, 110, 110}, {190, 790, 240, 810}, {890, 890, 910, 910}}));

    // Matches keep the order: an item raised in front of others (as a coin appears) is
    // new where it now is.
    std::vector<DrawItem> raised = scene;
    raised.push_back(raised[1]);
    raised.erase(raised.begin() + 1);
    raised.push_back(At(600, 100, "glyph:🪙"));
    raised.front().color.r = 0;
    EXPECT_EQ(matches(scene, raised), (std::vector<int>{-1, 2, 3, 4, -1, -1}));
}

TEST(FrameDiffTest, LookHashFollowsWhatShows) {
    const DrawItem plate = At(500, 500, "shape:circle");
    DrawItem same = plate;
    same.objectName = "Plate";
    same.ui = true;
    EXPECT_EQ(FrameDiff::LookHash(same), FrameDiff::LookHash(plate));
    for (auto edit :
         {+[](DrawItem& i) { i.x += 1; }, +[](DrawItem& i) { i.height = 21; }, +[](DrawItem& i) { i.rotation = 5; },
          +[](DrawItem& i) { i.color.a = 0.5f; }, +[](DrawItem& i) { i.texture = "shape:round"; },
          +[](DrawItem& i) { i.textureOffset.y = 0.5f; }, +[](DrawItem& i) { i.text = "$5"; },
          +[](DrawItem& i) { i.kind = DrawKind::Text; }, +[](DrawItem& i) { i.align = TextAlign::Left; }}) {
        DrawItem edited = plate;
        edit(edited);
        EXPECT_NE(FrameDiff::LookHash(edited), FrameDiff::LookHash(plate));
    }
}

}  // namespace
