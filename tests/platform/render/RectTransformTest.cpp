// UI layout: where an element lands on screens of different shapes.
#include "platform/render/RectTransform.h"

#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Canvas.h"

#include <gtest/gtest.h>

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() {
        InstallEngineServices(world);
        GameObject* root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
    }

    RectTransform* Element(const char* name, Transform* parent) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(parent);
        return o->AddComponent<RectTransform>();
    }

    World world;
    Canvas* canvas = nullptr;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

struct LayoutCase {
    int screenWidth, screenHeight;
    Vector2 anchor, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST_F(RectTransformTest, AnchorsPositionsAndSizesScaleWithTheScreen) {
    const LayoutCase cases[] = {
        // At the reference resolution one canvas unit is one pixel.
        {1080, 1800, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 850, 200, 100}},
        // Top-left anchor, moved right and down (canvas y grows upwards).
        {1080, 1800, {0, 1}, {150, -60}, {300, 120}, {0, 0, 300, 120}},
        // Bottom-right corner.
        {1080, 1800, {1, 0}, {-50, 50}, {100, 100}, {980, 1700, 100, 100}},
        // Half-size screen of the same shape: everything halves.
        {540, 900, {0, 1}, {150, -60}, {300, 120}, {0, 0, 150, 60}},
        // Tall phone: the width decides the scale (1), the top anchor follows the real top.
        {1080, 2340, {0.5f, 1}, {0, -100}, {400, 100}, {340, 50, 400, 100}},
        // Wide screen: the height decides the scale (0.6).
        {1920, 1080, {0.5f, 0.5f}, {100, 0}, {100, 100}, {990, 510, 60, 60}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screenWidth << "x" << c.screenHeight << " anchor " << c.anchor.x << ","
                                        << c.anchor.y);
        world.SetScreenSize(c.screenWidth, c.screenHeight);
        RectTransform* rt = Element("Label", &canvas->transform());
        rt->anchor = c.anchor;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        ExpectRect(rt->ScreenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParentsRect) {
    RectTransform* panel = Element("Panel", &canvas->transform());
    panel->anchor = {0, 1};
    panel->anchoredPosition = {300, -200};
    panel->sizeDelta = {600, 400};  // pixels 0..600 x 0..400
    RectTransform* button = Element("Button", &panel->transform());
    button->anchor = {1, 0};
    button->anchoredPosition = {-50, 25};
    button->sizeDelta = {100, 50};
    ExpectRect(button->ScreenRect(), {500, 350, 100, 50});

    // A plain object in between shares its parent's rect.
    GameObject* group = GameObject::Create("Group");
    group->transform().SetParent(&panel->transform());
    RectTransform* deep = Element("Deep", &group->transform());
    deep->sizeDelta = {10, 10};
    ExpectRect(deep->ScreenRect(), {295, 195, 10, 10});
}

// Every level of a nested layout is sized by the nearest canvas above it; with no
// canvas at all one canvas unit is one pixel at every level.
TEST_F(RectTransformTest, EveryLevelTakesTheScaleOfTheNearestCanvas) {
    world.SetScreenSize(540, 900);  // half the reference: 0.5 pixels per canvas unit
    RectTransform* panel = Element("Panel", &canvas->transform());
    panel->anchor = {0, 1};
    panel->anchoredPosition = {300, -200};
    panel->sizeDelta = {600, 400};
    RectTransform* button = Element("Button", &panel->transform());
    button->anchor = {1, 0};
    button->anchoredPosition = {-50, 25};
    button->sizeDelta = {100, 50};
    RectTransform* icon = Element("Icon", &button->transform());
    icon->sizeDelta = {20, 20};
    EXPECT_FLOAT_EQ(RectTransform::ScaleOf(*icon->gameObject()), 0.5f);
    ExpectRect(panel->ScreenRect(), {0, 0, 300, 200});
    ExpectRect(button->ScreenRect(), {250, 175, 50, 25});
    ExpectRect(icon->ScreenRect(), {270, 182.5f, 10, 10});

    RectTransform* loose = Element("Loose", nullptr);
    RectTransform* inside = Element("Inside", &loose->transform());
    inside->anchor = {0, 0};
    inside->sizeDelta = {10, 10};
    EXPECT_FLOAT_EQ(RectTransform::ScaleOf(*inside->gameObject()), 1.0f);
    ExpectRect(loose->ScreenRect(), {220, 400, 100, 100});
    ExpectRect(inside->ScreenRect(), {215, 495, 10, 10});
}

TEST_F(RectTransformTest, StretchFillsTheParentWhateverItsSize) {
    world.SetScreenSize(1080, 2340);
    RectTransform* backdrop = Element("Backdrop", &canvas->transform());
    backdrop->stretch = true;
    ExpectRect(backdrop->ScreenRect(), {0, 0, 1080, 2340});
    backdrop->anchoredPosition = {10, 10};
    ExpectRect(backdrop->ScreenRect(), {10, -10, 1080, 2340});
}

}  // namespace
