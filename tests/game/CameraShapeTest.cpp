// The camera of the game on each screen shape: screens taller than 5 : 3 by
// more than 0.2 see more of the restaurant, and the extra height is all above
// the kitchen, whose bottom edge stays where a 5 : 3 screen shows it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/render/Camera.h"
#include "tests/support/GameScene.h"

namespace {
struct ShapeCase {
    int width, height;
    float size;  // 5.05 + 2.5 x (height / width - 1.6666) once that passes 0.2
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.width << "x" << c.height << ": " << c.size; }

struct View {
    float size, bottom, top;
};

View ViewOn(int width, int height) {
    GameScene h(width, height);
    h.Load("Game");
    h.Frames(1);
    const Camera* cam = Camera::main();
    const float y = cam->transform().position().y;
    return {cam->orthographicSize, y - cam->orthographicSize, y + cam->orthographicSize};
}

class CameraShape : public ::testing::TestWithParam<ShapeCase> {};
}  // namespace

TEST_P(CameraShape, TallerScreensSeeMoreAboveTheKitchenOnly) {
    const ShapeCase c = GetParam();
    static const View usual = ViewOn(1080, 1800);  // the 5 : 3 shape, loaded once
    const View view = ViewOn(c.width, c.height);
    EXPECT_NEAR(view.size, c.size, 1e-3f);
    EXPECT_NEAR(view.bottom, usual.bottom, 1e-4f) << "the kitchen keeps to the bottom edge";
    EXPECT_NEAR(view.top - usual.top, 2 * (c.size - usual.size), 1e-3f) << "all the extra height is on top";
}

// 2800 / 1500 is 0.2001 over 5 : 3 and grows the view; 2799 / 1500 is 0.1994 over and does not.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraShape,
                         ::testing::Values(ShapeCase{1080, 2340, 6.3002f}, ShapeCase{1500, 2800, 5.5502f},
                                           ShapeCase{1500, 2799, 5.05f}, ShapeCase{1080, 1920, 5.05f},
                                           ShapeCase{1440, 3200, 6.4391f}, ShapeCase{1280, 720, 5.05f}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });
