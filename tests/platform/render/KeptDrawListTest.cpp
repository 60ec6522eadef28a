// The engine keeps its draw list from frame to frame and rewrites only what
// changed; these changes, made between two frames, must show in the next one.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/EngineComponents.h"
#include "platform/core/DrawList.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace {

class KeptDrawList : public ::testing::Test {
protected:
    KeptDrawList() {
        InstallEngineServices(world);
        world.SetScreenSize(1000, 2000);
        eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().localPosition = {0, 0, -10};
        eye->AddComponent<Camera>()->orthographicSize = 10;  // 100 pixels per world unit, centre (500, 1000)
    }

    Renderer* Quad(const std::string& name, Vector3 position, Transform* parent = nullptr) {
        GameObject* o = GameObject::Create(name);
        if (parent) o->transform().SetParent(parent, false);
        o->transform().localPosition = position;
        return o->AddComponent<Renderer>();
    }

    const std::vector<DrawItem>& NextFrame() {
        world.Step(1 / 60.0f);
        return world.LastDrawList().items;
    }

    const DrawItem* Item(const std::string& name) {
        for (const DrawItem& item : world.LastDrawList().items)
            if (item.objectName == name) return &item;
        return nullptr;
    }

    World world;
    GameObject* eye = nullptr;
};

TEST_F(KeptDrawList, ATurnOfTheParentMovesAndTurnsTheChild) {
    Renderer* arm = Quad("arm", {0, 0, 0});
    Quad("hand", {1, 0, 0}, &arm->transform());
    NextFrame();
    ASSERT_NE(Item("hand"), nullptr);
    EXPECT_FLOAT_EQ(Item("hand")->x, 600);
    EXPECT_FLOAT_EQ(Item("hand")->y, 1000);

    arm->transform().localEulerAngles.z = 90;  // the hand swings up, to (0, 1) in the world
    NextFrame();
    EXPECT_NEAR(Item("hand")->x, 500, 1e-3);
    EXPECT_NEAR(Item("hand")->y, 900, 1e-3);
    EXPECT_FLOAT_EQ(Item("hand")->rotation, 90);

    arm->transform().localEulerAngles.z = 180;
    NextFrame();
    EXPECT_NEAR(Item("hand")->x, 400, 1e-3);
    EXPECT_NEAR(Item("hand")->y, 1000, 1e-3);
}

TEST_F(KeptDrawList, ACameraThatMovedMovesEveryWorldItem) {
    Quad("plate", {0, 0, 0});
    NextFrame();
    EXPECT_FLOAT_EQ(Item("plate")->x, 500);
    eye->transform().localPosition.x = 1;
    eye->transform().localPosition.y = -2;
    NextFrame();
    EXPECT_FLOAT_EQ(Item("plate")->x, 400);
    EXPECT_FLOAT_EQ(Item("plate")->y, 800);
}

TEST_F(KeptDrawList, DepthsThatSwapSwapTheDrawingOrder) {
    Renderer* a = Quad("a", {0, 0, 1});
    Renderer* b = Quad("b", {0, 0, 5});
    NextFrame();
    ASSERT_EQ(world.LastDrawList().items.size(), 2u);
    EXPECT_EQ(world.LastDrawList().items[0].objectName, "b");  // far first
    a->transform().localPosition.z = 5;
    b->transform().localPosition.z = 1;
    NextFrame();
    EXPECT_EQ(world.LastDrawList().items[0].objectName, "a");
    EXPECT_EQ(world.LastDrawList().items[1].objectName, "b");
}

std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> names;
    for (const DrawItem& item : items) names.push_back(item.objectName);
    return names;
}

using NameList = std::vector<std::string>;

TEST_F(KeptDrawList, ObjectsMadeReparentedOrDestroyedBetweenFramesAreDrawnWhereTheyNowAre) {
    Renderer* table = Quad("table", {0, 0, 2});
    Renderer* cup = Quad("cup", {0, 0, 1});
    EXPECT_EQ(Names(NextFrame()), (NameList{"table", "cup"}));

    Quad("coin", {0, 0, 3});  // a new root, behind both
    EXPECT_EQ(Names(NextFrame()), (NameList{"coin", "table", "cup"}));

    cup->transform().SetParent(&table->transform(), false);  // no longer a root: now 1 right of the table
    cup->transform().localPosition = {1, 0, -1};
    EXPECT_EQ(Names(NextFrame()), (NameList{"coin", "table", "cup"}));
    EXPECT_FLOAT_EQ(Item("cup")->x, 600);

    table->transform().localPosition.x = -1;  // the cup comes along
    NextFrame();
    EXPECT_FLOAT_EQ(Item("cup")->x, 500);

    cup->transform().SetParent(nullptr, true);  // a root again, where it was
    table->transform().localPosition.x = 0;
    NextFrame();
    EXPECT_FLOAT_EQ(Item("cup")->x, 500);
    EXPECT_FLOAT_EQ(Item("table")->x, 500);

    Destroy(table->gameObject());
    EXPECT_EQ(Names(NextFrame()), (NameList{"coin", "cup"}));
}

// The walk keeps which objects can draw while no object is made, freed or moved
// and no component added; each of those since must show.
TEST_F(KeptDrawList, WhatIsAddedToObjectsThatDrewNothingOrTakenFromTheirChildrenShows) {
    GameObject* shelf = GameObject::Create("shelf");
    shelf->transform().localPosition = {2, 0, 0};
    GameObject* slot = GameObject::Create("slot");
    slot->transform().SetParent(&shelf->transform(), false);
    EXPECT_EQ(Names(NextFrame()), NameList{}) << "nothing there draws";

    slot->AddComponent<Renderer>();
    EXPECT_EQ(Names(NextFrame()), NameList{"slot"}) << "a component added to an object that had none";
    EXPECT_FLOAT_EQ(Item("slot")->x, 700) << "placed under its shelf, which draws nothing";

    Renderer* jar = Quad("jar", {-1, 0, 0}, &shelf->transform());
    EXPECT_EQ(Names(NextFrame()), (NameList{"slot", "jar"}));
    Destroy(slot);
    EXPECT_EQ(Names(NextFrame()), NameList{"jar"}) << "a child destroyed under a parent that stays";
    EXPECT_FLOAT_EQ(jar->gameObject()->transform().position().x, 1);
    EXPECT_FLOAT_EQ(Item("jar")->x, 600);
}

// A kept list rewrites items in the slots they had while the depths come in the
// same order as last frame; a change anywhere in that order (an item gone, one
// more, a depth or sorting order moved) must give the list a fresh build gives.
struct SequenceChange {
    const char* what;
    void (*change)(std::vector<Renderer*>& shelf);
};

void PrintTo(const SequenceChange& c, std::ostream* out) { *out << c.what; }

class KeptDrawListSequence : public KeptDrawList, public ::testing::WithParamInterface<SequenceChange> {};

TEST_P(KeptDrawListSequence, ChangesInTheOrderOfDepthsGiveTheFreshList) {
    // Five jars on a shelf, 0.5 apart, at depths 4 3 4 3 4: drawn 0 2 4 1 3.
    Renderer* shelf = Quad("shelf", {0, 0, 5});
    std::vector<Renderer*> jars;
    for (int i = 0; i < 5; ++i) {
        jars.push_back(Quad("jar" + std::to_string(i), {-1.0f + 0.5f * i, 0, i % 2 ? 3.0f : 4.0f}));
        jars.back()->gameObject()->transform().SetParent(&shelf->transform(), true);
    }
    NextFrame();
    NextFrame();
    GetParam().change(jars);
    NextFrame();
    DrawList fresh;
    fresh.screenWidth = world.ScreenWidth();
    fresh.screenHeight = world.ScreenHeight();
    BuildDrawList(world, fresh);
    const std::vector<DrawItem>& kept = world.LastDrawList().items;
    ASSERT_EQ(Names(kept), Names(fresh.items)) << GetParam().what;
    for (size_t i = 0; i < kept.size(); ++i) {
        EXPECT_FLOAT_EQ(kept[i].x, fresh.items[i].x) << GetParam().what << ", item " << i;
        EXPECT_FLOAT_EQ(kept[i].color.a, fresh.items[i].color.a) << GetParam().what << ", item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptDrawListSequence,
    ::testing::Values(
        SequenceChange{"the first jar switched off", [](std::vector<Renderer*>& j) { j[0]->enabled = false; }},
        SequenceChange{"the last jar switched off", [](std::vector<Renderer*>& j) { j[4]->enabled = false; }},
        SequenceChange{"a middle jar put away",
                       [](std::vector<Renderer*>& j) { j[2]->gameObject()->SetActive(false); }},
        SequenceChange{"the first jar moved nearer",
                       [](std::vector<Renderer*>& j) { j[0]->gameObject()->transform().localPosition.z = 1; }},
        SequenceChange{"the last jar moved farther",
                       [](std::vector<Renderer*>& j) { j[4]->gameObject()->transform().localPosition.z = 9; }},
        SequenceChange{"a middle jar drawn on top", [](std::vector<Renderer*>& j) { j[2]->sortingOrder = 5; }},
        SequenceChange{"two jars swapping depths",
                       [](std::vector<Renderer*>& j) {
                           j[1]->gameObject()->transform().localPosition.z = 4;
                           j[2]->gameObject()->transform().localPosition.z = 3;
                       }},
        SequenceChange{"a jar gaining a label",
                       [](std::vector<Renderer*>& j) { j[1]->gameObject()->AddComponent<TextMesh>()->text = "jam"; }},
        SequenceChange{"nothing at all", [](std::vector<Renderer*>&) {}}),
    [](const ::testing::TestParamInfo<SequenceChange>& info) { return "Case" + std::to_string(info.index); });

// Items at one depth trade places without the order of depths changing: each slot
// now shows another object, whose name must come with it.
TEST_F(KeptDrawList, ASlotTakenOverByAnotherObjectAtTheSameDepthShowsItsName) {
    Renderer* a = Quad("apple", {0, 0, 2});
    Quad("bread", {1, 0, 2});
    Renderer* c = Quad("cheese", {2, 0, 2});
    c->enabled = false;
    EXPECT_EQ(Names(NextFrame()), (NameList{"apple", "bread"}));
    EXPECT_EQ(Names(NextFrame()), (NameList{"apple", "bread"}));
    a->enabled = false;
    c->enabled = true;
    ASSERT_EQ(Names(NextFrame()), (NameList{"bread", "cheese"}));
    EXPECT_FLOAT_EQ(Item("cheese")->x, 700);
}

// A kept string is compared with the scene's before it is copied; a change of
// any one character of a string of any length must come through.
TEST_F(KeptDrawList, ANameOrTextureChangedInAnyOneCharacterComesThrough) {
    Renderer* r = Quad("x", {0, 0, 0});
    GameObject* o = r->gameObject();
    for (size_t length = 1; length <= 24; ++length) {
        std::string base(length, 'a');
        o->SetName(base);
        r->material.mainTexture = base;
        NextFrame();
        for (size_t at = 0; at < length; ++at) {
            std::string changed = base;
            changed[at] = 'b';
            o->SetName(changed);
            r->material.mainTexture = "shape:" + changed;
            NextFrame();
            ASSERT_EQ(world.LastDrawList().items.size(), 1u);
            const DrawItem& item = world.LastDrawList().items[0];
            ASSERT_EQ(item.objectName, changed) << "length " << length << ", character " << at;
            ASSERT_EQ(item.texture, "shape:" + changed) << "length " << length << ", character " << at;
            r->material.mainTexture = changed;  // the same length as the name, one character apart from base
            o->SetName(base);
            NextFrame();
            ASSERT_EQ(world.LastDrawList().items[0].texture, changed) << "length " << length << ", character " << at;
            ASSERT_EQ(world.LastDrawList().items[0].objectName, base) << "length " << length << ", character " << at;
        }
    }
}

}  // namespace
