// The draw list is what the backend paints: its order decides what covers what.
#include "platform/render/DrawListBuilder.h"

#include "platform/EngineComponents.h"
#include "platform/core/EngineSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/Image.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Renderer.h"
#include "platform/render/Text.h"
#include "platform/render/TextMesh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The screen is 1000 by 2000 pixels and the camera shows 10 units above and below its centre, so
// 2000 / 20 gives 100 pixels per unit and the world origin lands at (500, 1000). The camera stands
// at z = -10 looking towards larger z, so a larger z is farther away. Tests place objects, step
// the world once and then read its draw list.
class DrawListBuilderTest : public ::testing::Test {
protected:
    DrawListBuilderTest() {
        InstallEngineServices(world);
        world.SetScreenSize(1000, 2000);
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->transform().localPosition = {0, 0, -10};
        camera = eye->AddComponent<Camera>();
        camera->orthographicSize = 10;  // 100 pixels per world unit
    }

    // The quad is made as a root object; tests that need a hierarchy attach it afterwards through
    // the returned renderer.
    Renderer* Quad(const std::string& name, Vector3 position, int sortingOrder = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = position;
        Renderer* r = o->AddComponent<Renderer>();
        r->sortingOrder = sortingOrder;
        return r;
    }

    // Each call advances the world by one frame, so the names reflect every change made before it.
    // They come in painting order, the last one on top.
    std::vector<std::string> Drawn() {
        world.Step(1 / 60.0f);
        std::vector<std::string> names;
        for (const DrawItem& item : world.LastDrawList().items) names.push_back(item.objectName);
        return names;
    }

    World world;
    Camera* camera = nullptr;
};

using Names = std::vector<std::string>;

// Depth decides first, so z runs 5, 3, 1. Sorting order only ranks things at one depth: "mid-top"
// with 2 covers the other two at z = 3 but still lies under "near" with 0. "mid-a" and "mid-b" tie
// on both and keep their hierarchy order.
TEST_F(DrawListBuilderTest, FarThingsDrawFirstThenSortingOrderThenHierarchy) {
    Quad("near", {0, 0, 1});
    Quad("far", {0, 0, 5});
    Quad("mid-top", {0, 0, 3}, 2);
    Quad("mid-a", {0, 0, 3});
    Quad("mid-b", {0, 0, 3});
    EXPECT_EQ(Drawn(), (Names{"far", "mid-a", "mid-b", "mid-top", "near"}));
}

// All three share depth and sorting order, which leaves the hierarchy to decide: the parent comes
// before its children even though one child was made before it.
TEST_F(DrawListBuilderTest, ChildrenFollowHierarchyOrderNotCreationOrder) {
    Renderer* late = Quad("child-made-first", {0, 0, 0});
    Renderer* parent = Quad("parent", {0, 0, 0});
    Renderer* second = Quad("second-child", {0, 0, 0});
    late->transform().SetParent(&parent->transform());
    second->transform().SetParent(&parent->transform());
    EXPECT_EQ(Drawn(), (Names{"parent", "child-made-first", "second-child"}));
}

// Creation order is the reverse of what is expected, so it cannot produce the right answer by
// luck: the Hud canvas with order 5 is made first and drawn last, and the world quad is made last
// and drawn first.
TEST_F(DrawListBuilderTest, UiDrawsOverTheWorldInCanvasOrder) {
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* back = GameObject::Create("Back");
    back->AddComponent<Canvas>();
    GameObject* money = GameObject::Create("MoneyText");
    money->transform().SetParent(&hud->transform());
    money->AddComponent<RectTransform>();
    money->AddComponent<Text>()->text = "12";
    GameObject* panel = GameObject::Create("Panel");
    panel->transform().SetParent(&back->transform());
    panel->AddComponent<RectTransform>();
    panel->AddComponent<Image>();
    Quad("Counter", {0, 0, 0});

    // The canvas objects themselves do not appear in the list, as they carry nothing to paint.
    EXPECT_EQ(Drawn(), (Names{"Counter", "Panel", "MoneyText"}));
    const auto& items = world.LastDrawList().items;
    EXPECT_FALSE(items[0].ui);
    EXPECT_TRUE(items[1].ui);
    EXPECT_EQ(items[2].kind, DrawKind::Text);
}

TEST_F(DrawListBuilderTest, InactiveOrSwitchedOffThingsAreNotDrawn) {
    Quad("shown", {0, 0, 0});
    Quad("switched-off", {0, 0, 0})->enabled = false;
    Quad("inactive", {0, 0, 0})->gameObject()->SetActive(false);
    Renderer* parent = Quad("inactive-parent", {0, 0, 0});
    // The child's own active flag is never touched; it disappears only because its parent is
    // inactive.
    Quad("child-of-inactive", {0, 0, 0})->transform().SetParent(&parent->transform());
    parent->gameObject()->SetActive(false);
    GameObject* hidden = GameObject::Create("HiddenCanvas");
    // Only the canvas component is off here. Its object and the image below stay active, yet the
    // image must not be drawn.
    hidden->AddComponent<Canvas>()->enabled = false;
    GameObject* image = GameObject::Create("ImageOnHiddenCanvas");
    image->transform().SetParent(&hidden->transform());
    image->AddComponent<Image>();
    EXPECT_EQ(Drawn(), (Names{"shown"}));
}

TEST_F(DrawListBuilderTest, QuadCoversTheObjectsWorldScaleAtItsProjectedPosition) {
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    GameObject* parent = GameObject::Create("Tray");
    parent->transform().localScale = {2, 2, 1};
    parent->transform().localEulerAngles = {0, 0, 30};
    Renderer* r = Quad("Plate", {0, 0, 0});
    // Passing false keeps the child's local values, so it takes on the parent's turn. Keeping its
    // world pose instead would cancel the 30 degrees expected below.
    r->transform().SetParent(&parent->transform(), false);
    r->transform().localScale = {1.5f, 0.5f, 1};
    // The parent moves after the child was attached, so the child's place must be worked out from
    // the parent's current position.
    parent->transform().localPosition = {1, 2, 0};
    r->material = {"plate", {1, 0.5f, 0, 1}, "shape:circle", {0, 0.25f}};

    world.Step(1 / 60.0f);
    const DrawList& list = world.LastDrawList();
    ASSERT_EQ(list.items.size(), 1u);
    const DrawItem& item = list.items[0];
    EXPECT_FLOAT_EQ(item.x, 500 + 100);
    // Screen y grows downwards while world y grows upwards, so 2 units up means 200 pixels less.
    EXPECT_FLOAT_EQ(item.y, 1000 - 200);
    // Parent and child scales multiply before the pixel scale: 2 * 1.5 * 100 = 300 wide and 2 *
    // 0.5 * 100 = 100 high.
    EXPECT_FLOAT_EQ(item.width, 300);
    EXPECT_FLOAT_EQ(item.height, 100);
    EXPECT_FLOAT_EQ(item.rotation, 30);
    EXPECT_EQ(item.texture, "shape:circle");
    EXPECT_EQ(item.textureOffset, Vector2(0, 0.25f));
    EXPECT_EQ(item.color, Color(1, 0.5f, 0, 1));
    EXPECT_EQ(list.clearColor, Color(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(DrawListBuilderTest, TextSizesFollowWorldScaleAndCanvasScale) {
    GameObject* label = GameObject::Create("MoneyFloat");
    label->transform().localScale = {1.5f, 1.5f, 1};
    TextMesh* mesh = label->AddComponent<TextMesh>();
    mesh->text = "+15";
    mesh->characterSize = 0.4f;
    mesh->alignment = TextAlign::Left;

    world.SetScreenSize(540, 1080);  // half the reference width: canvas scale 0.5
    camera->orthographicSize = 5;    // 108 pixels per unit
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>();
    GameObject* time = GameObject::Create("TimeText");
    time->transform().SetParent(&hud->transform());
    time->AddComponent<RectTransform>()->sizeDelta = {400, 80};
    time->AddComponent<Text>()->fontSize = 60;

    world.Step(1 / 60.0f);
    // World items come before UI items, so index 0 is the floating label and index 1 the canvas
    // text.
    const auto& items = world.LastDrawList().items;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "+15");
    EXPECT_EQ(items[0].align, TextAlign::Left);
    // World text takes its height from character size, world scale and pixels per unit: 0.4 * 1.5
    // * 108 = 64.8. UI text does not use the camera: its font size of 60 and width of 400 are
    // halved by the canvas scale.
    EXPECT_FLOAT_EQ(items[0].height, 0.4f * 1.5f * 108);
    EXPECT_FLOAT_EQ(items[1].height, 30);
    EXPECT_FLOAT_EQ(items[1].width, 200);
}

// The player's text scale reaches every label, world and UI, with or without a
// camera, and the kept list follows it from one frame to the next.
TEST_F(DrawListBuilderTest, TheTextScaleMultipliesEveryLabelsLineHeight) {
    world.SetScreenSize(1080, 1800);  // the canvas's reference size: canvas scale 1
    camera->orthographicSize = 9;     // 100 pixels per unit
    GameObject* label = GameObject::Create("MoneyFloat");
    label->AddComponent<TextMesh>()->characterSize = 0.4f;  // 40 pixels at 100 pixels per unit
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>();
    GameObject* time = GameObject::Create("TimeText");
    time->transform().SetParent(&hud->transform());
    time->AddComponent<RectTransform>()->sizeDelta = {400, 80};
    time->AddComponent<Text>()->fontSize = 60;  // canvas scale 1 at the reference width

    EXPECT_FLOAT_EQ(EngineSettings::Current().textScale, 1) << "text as the scene sets it by default";
    struct Frame {
        float textScale;
        bool camera;
        float worldHeight, uiHeight;
    };
    // The order of the rows matters, as each frame starts from the list the one before left
    // behind. The scale goes up, down and up again, so a height kept from the previous frame would
    // show: 40 becomes 52 and the UI's 60 becomes 78.
    const Frame frames[] = {
        {1.3f, true, 40 * 1.3f, 60 * 1.3f},  // gathered and sorted
        {1, true, 40, 60},                   // written in place
        {1.3f, true, 40 * 1.3f, 60 * 1.3f},  // in place again
        {1.3f, false, 0, 60 * 1.3f},         // the UI on its own
    };
    for (const Frame& f : frames) {
        EngineSettings::Current().textScale = f.textScale;
        camera->gameObject()->SetActive(f.camera);
        world.Step(1 / 60.0f);
        const auto& items = world.LastDrawList().items;
        ASSERT_EQ(items.size(), f.camera ? 2u : 1u);
        // Without a camera the world label is gone and the UI text is the only item, so index 0 is
        // checked only when there is a camera, while back() is the UI text in both cases.
        if (f.camera) EXPECT_FLOAT_EQ(items[0].height, f.worldHeight) << f.textScale;
        EXPECT_FLOAT_EQ(items.back().height, f.uiHeight) << f.textScale << (f.camera ? "" : " without a camera");
        // The text scale changes the line height only; the width stays at the 400 of sizeDelta.
        EXPECT_FLOAT_EQ(items.back().width, 400) << "the label's rect keeps its size";
    }
}

TEST_F(DrawListBuilderTest, AnimatedFadeMultipliesColoursOfTheObjectAndItsChildren) {
    Renderer* coins = Quad("Coins", {0, 0, 0});
    coins->material.color = {1, 1, 0, 0.8f};
    Renderer* coin = Quad("Coin", {0, 0, 0});
    coin->transform().SetParent(&coins->transform());
    Animator* anim = coins->gameObject()->AddComponent<Animator>();
    anim->stateNames = {"fade"};
    // Both keys hold the same alpha, so the expected values do not depend on how far one step
    // takes the state.
    anim->stateKeys = {"t=0 alpha=0.5; t=1 alpha=0.5"};
    anim->Play("fade");

    world.Step(1 / 60.0f);
    const auto& items = world.LastDrawList().items;
    ASSERT_EQ(items.size(), 2u);
    // The fade multiplies the material's own alpha instead of replacing it: 0.8 * 0.5 = 0.4. The
    // child has no animator and keeps its default alpha of 1, so it shows the parent's 0.5 alone.
    EXPECT_FLOAT_EQ(items[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(items[1].color.a, 0.5f);
}

TEST_F(DrawListBuilderTest, WithoutACameraOnlyTheUiIsDrawn) {
    camera->gameObject()->SetActive(false);
    Quad("Counter", {0, 0, 0});
    GameObject* hud = GameObject::Create("Hud");
    hud->AddComponent<Canvas>();
    // The image sits on the canvas object itself, not on a child, and is still drawn under that
    // object's name.
    hud->AddComponent<Image>();
    EXPECT_EQ(Drawn(), (Names{"Hud"}));
}

}  // namespace
