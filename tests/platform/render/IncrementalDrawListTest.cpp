// The engine keeps one draw list up to date from frame to frame; over a played
// game it must always equal a list built from nothing for the same frame.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/Tags.h"
#include "platform/core/DrawList.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/DrawListBuilder.h"
#include "tests/support/GameHarness.h"

namespace {
std::string Describe(const DrawItem& d) {
    std::ostringstream out;
    out << d.objectName << " kind " << static_cast<int>(d.kind) << " ui " << d.ui << " at " << d.x << "," << d.y
        << " size " << d.width << "x" << d.height << " turn " << d.rotation << " colour " << d.color.r << ","
        << d.color.g << "," << d.color.b << "," << d.color.a << " texture \"" << d.texture << "\" offset "
        << d.textureOffset.x << "," << d.textureOffset.y << " text \"" << d.text << "\" align "
        << static_cast<int>(d.align);
    return out.str();
}

// Empty when equal, else what differs first.
std::string Difference(const DrawList& kept, const DrawList& fresh) {
    if (kept.items.size() != fresh.items.size())
        return "kept " + std::to_string(kept.items.size()) + " items, fresh " + std::to_string(fresh.items.size());
    if (kept.screenWidth != fresh.screenWidth || kept.screenHeight != fresh.screenHeight) return "screen size";
    const Color a = kept.clearColor, b = fresh.clearColor;
    if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return "clear colour";
    for (size_t i = 0; i < kept.items.size(); ++i) {
        std::string k = Describe(kept.items[i]), f = Describe(fresh.items[i]);
        if (k != f) return "item " + std::to_string(i) + ": kept " + k + "\n  fresh " + f;
    }
    return "";
}

class IncrementalDrawList : public ::testing::Test {
protected:
    void ExpectSameAsFresh(const std::string& when) {
        const DrawList& kept = h.world().LastDrawList();
        DrawList fresh;
        fresh.screenWidth = h.world().ScreenWidth();
        fresh.screenHeight = h.world().ScreenHeight();
        BuildDrawList(h.world(), fresh);
        ASSERT_EQ(Difference(kept, fresh), "") << when;
        ++compared;
    }

    // Active objects with this tag, for the player to aim at.
    std::vector<Vector3> PlacesOf(const char* tag) {
        std::vector<Vector3> out;
        for (GameObject* o : h.world().FindAllByTag(tag))
            if (o->activeInHierarchy()) out.push_back(o->transform().position());
        return out;
    }

    GameHarness h;
    int compared = 0;
};

TEST_F(IncrementalDrawList, EqualsAFreshListEveryFrameOfAPlayedGame) {
    h.Load("Game");
    std::mt19937 pick(7);
    const char* sources[] = {Tags::kIngredient, Tags::kServerPlate, Tags::kGrill};
    const char* targets[] = {Tags::kServerPlate, Tags::kCustomer, Tags::kGrill, Tags::kTrashbin};
    size_t itemsSeen = 0;
    for (int round = 0; round < 30; ++round) {
        for (int f = 0; f < 12; ++f) {
            h.Frames(1);
            ExpectSameAsFresh("round " + std::to_string(round) + " frame " + std::to_string(f));
        }
        std::vector<Vector3> from = PlacesOf(sources[pick() % 3]);
        std::vector<Vector3> to = PlacesOf(targets[pick() % 4]);
        if (!from.empty() && !to.empty()) h.Drag(from[pick() % from.size()], to[pick() % to.size()]);
        ExpectSameAsFresh("after the drag of round " + std::to_string(round));
        itemsSeen = std::max(itemsSeen, h.world().LastDrawList().items.size());
    }
    EXPECT_GT(compared, 300);
    EXPECT_GT(itemsSeen, 20u) << "the game scene was drawn";
}

// Reading the list twice in a frame gives the same list; not reading it for a
// while and then reading it gives the frame's own, not a stale one.
TEST_F(IncrementalDrawList, IsBuiltForTheFrameItIsReadIn) {
    h.Load("Game");
    h.Frames(5);
    ExpectSameAsFresh("first read");
    ExpectSameAsFresh("second read in the same frame");
    h.Seconds(20);
    ExpectSameAsFresh("after 20 s unread");
}
}  // namespace
