// The camera maps screen pixels (top-left origin, y down) to the world (y up)
// and back; pointer picks and the tall-screen camera fit rely on it.
#include "platform/render/Camera.h"

#include "platform/EngineComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

namespace {

// Places orthographic cameras in a fresh World for each test and checks the pixel mapping in both
// directions, the pick ray, and which camera counts as the main one. The mapping tests set the
// world's screen size as well as a camera, because the scale between pixels and units comes from
// the screen height and orthographicSize together.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { InstallEngineServices(world); }

    Camera* MakeCamera(const char* name, Vector3 position, float size) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = position;
        Camera* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }

    World world;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
    EXPECT_NEAR(a.z, b.z, 1e-3);
}

struct ScreenCase {
    int width, height;
    float size;
    Vector3 screen;
};

TEST_F(CameraTest, ScreenToWorldAndBackIsTheSamePoint) {
    Camera* cam = MakeCamera("Main Camera", {2, -1, -10}, 5);
    const ScreenCase cases[] = {
        {1080, 1800, 5, {0, 0, 10}},   {1080, 1800, 5, {1080, 1800, 3}},  {1080, 2340, 6.3f, {123.5f, 2000, 10}},
        {720, 1280, 5, {360, 640, 0}}, {1920, 1080, 2.5f, {10, 1070, 7}},
    };
    for (const ScreenCase& c : cases) {
        world.SetScreenSize(c.width, c.height);
        cam->orthographicSize = c.size;
        // From here to the end of the iteration this point hides the fixture's World of the same
        // name, so the screen size has to be set before it.
        Vector3 world = cam->ScreenToWorldPoint(c.screen);
        ExpectNear(cam->WorldToScreenPoint(world), c.screen);
    }
}

TEST_F(CameraTest, TallScreenShowsOrthographicSizeUpAndDownAndWidthByAspect) {
    world.SetScreenSize(1080, 2340);
    Camera* cam = MakeCamera("Main Camera", {1, 2, -10}, 6.3f);
    // Half the screen height, 1170 pixels, shows 6.3 units, so the aspect gives 6.3 * 1080 / 2340,
    // about 2.91, and the left edge lies near x = -1.91.
    float halfWidth = 6.3f * 1080 / 2340;
    ExpectNear(cam->ScreenToWorldPoint({540, 1170, 10}), {1, 2, 0});
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {1 - halfWidth, 2 + 6.3f, 0});
    ExpectNear(cam->ScreenToWorldPoint({1080, 2340, 10}), {1 + halfWidth, 2 - 6.3f, 0});
    EXPECT_NEAR(cam->PixelsPerUnit(), 2340 / 12.6f, 1e-3);

    // Pixel row 2340 is the bottom edge, so the origin's y is 2 - 6.3 = -4.3. Its z is the
    // camera's own -10.
    Ray ray = cam->ScreenPointToRay({0, 2340});
    ExpectNear(ray.origin, {1 - halfWidth, 2 - 6.3f, -10});
    ExpectNear(ray.direction, {0, 0, 1});
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstActiveOne) {
    Camera* first = MakeCamera("First", {}, 5);
    Camera* second = MakeCamera("Second", {}, 5);
    EXPECT_EQ(Camera::main(), first);

    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);

    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->enabled = false;
    EXPECT_EQ(Camera::main(), nullptr);

    first->enabled = true;
    Destroy(first->gameObject());
    // The second camera is still inactive, tag or no tag, so once the first is destroyed none is
    // left to be main.
    world.Step(1 / 60.0f);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
