// The game screen on phones and windows of every shape: the restaurant fills the
// screen, the top bar runs along the top edge, the kitchen stays at the bottom
// edge, the coin sits by the MONEY label and nothing the player picks up is cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RectTransform.h"
#include "platform/render/Renderer.h"
#include "tests/support/GameScene.h"

namespace {

struct Shape {
    int width, height;
};

class ScreenShapeTest : public ::testing::TestWithParam<Shape> {
protected:
    void SetUp() override {
        h_ = std::make_unique<GameScene>(GetParam().width, GetParam().height);
        h_->Load("Game");
        h_->Frames(2);
    }
    float W() const { return static_cast<float>(GetParam().width); }
    float H() const { return static_cast<float>(GetParam().height); }

    // An object's quad (world position and scale) on the screen, in pixels.
    static Rect OnScreen(Vector3 centre, Vector3 size) {
        const Camera* cam = Camera::main();
        const Vector3 a = cam->WorldToScreenPoint({centre.x - size.x / 2, centre.y + size.y / 2, centre.z});
        const Vector3 b = cam->WorldToScreenPoint({centre.x + size.x / 2, centre.y - size.y / 2, centre.z});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    static Rect QuadOf(const GameObject& o) { return OnScreen(o.transform().position(), o.transform().lossyScale()); }

    std::unique_ptr<GameScene> h_;
};

// Within the screen, give or take the half pixel a quad's edge is rounded by.
bool Inside(const Rect& r, float w, float h) {
    const float slack = 0.5f;
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= w + slack && r.y + r.height <= h + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A backdrop piece hides what is behind it: an opaque, unturned quad of plain
// colour or pattern, far behind the play (walls, floor and counter lie at z > 0).
bool IsOpaqueBackdrop(const GameObject& o) {
    const Renderer* r = o.GetComponent<Renderer>();
    if (!r || !r->enabled || !o.activeInHierarchy() || o.transform().position().z <= 0) return false;
    const std::string& tex = r->material.mainTexture;
    const bool plain = tex.empty() || tex == "shape:rect" || tex.rfind("pattern:", 0) == 0;
    return plain && r->material.color.a >= 1 && o.transform().worldRotationZ() == 0;
}

TEST_P(ScreenShapeTest, TheRestaurantCoversTheWholeScreen) {
    std::vector<Rect> pieces;
    for (GameObject* o : h_->world().AllObjects())
        if (IsOpaqueBackdrop(*o)) pieces.push_back(QuadOf(*o));
    // Every pixel row and column is sampled on a grid fine enough to find a gap
    // between two pieces or a bar at an edge.
    const int steps = 40;
    for (int i = 0; i <= steps; ++i)
        for (int j = 0; j <= steps; ++j) {
            const float x = std::min(W() - 0.5f, W() * i / steps), y = std::min(H() - 0.5f, H() * j / steps);
            bool covered = false;
            for (const Rect& p : pieces) covered = covered || p.Contains({x, y});
            ASSERT_TRUE(covered) << "nothing of the restaurant at pixel " << x << "," << y;
        }
}

TEST_P(ScreenShapeTest, TheTopBarSpansTheWidthAtTheTop) {
    const Rect bar = h_->Find("TopBar")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(bar.x, 0);
    EXPECT_FLOAT_EQ(bar.width, W());
    EXPECT_FLOAT_EQ(bar.y, 0);
    EXPECT_GT(bar.height, 0);
    // Its labels and buttons stay on the screen and inside the bar.
    for (const char* name : {"MoneyLabel", "MoneyText", "MissionText", "LevelTimeHolder", "Button-Pause"}) {
        const Rect r = h_->Find(name)->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_TRUE(Inside(r, W(), bar.y + bar.height)) << name << " at " << r.x << "," << r.y;
    }
}

TEST_P(ScreenShapeTest, TheIngredientTilesSitOnScreenAtTheBottom) {
    float lowest = 0;
    for (int id = 1; id <= 10; ++id) {
        const Rect r = QuadOf(*h_->Find(GameScene::DispenserName(id)));
        EXPECT_TRUE(Inside(r, W(), H())) << GameScene::DispenserName(id) << " at " << r.x << "," << r.y;
        lowest = std::max(lowest, r.y + r.height);
    }
    // The kitchen keeps to the bottom edge: no band of empty floor under the tiles.
    EXPECT_GT(lowest, H() * 0.95f);
}

TEST_P(ScreenShapeTest, TheCoinSitsOnTheMoneyLabel) {
    const Rect coin = QuadOf(*h_->Find("CoinTarget"));
    const Rect label = h_->Find("MoneyLabel")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_TRUE(Overlap(coin, label)) << "coin at " << coin.x << "," << coin.y << ", label at " << label.x << ","
                                      << label.y;
}

TEST_P(ScreenShapeTest, NothingPickableIsCutByAnEdge) {
    int pickable = 0;
    for (GameObject* o : h_->world().AllObjects()) {
        const BoxCollider* box = o->GetComponent<BoxCollider>();
        if (!box || !o->activeInHierarchy()) continue;
        const Vector3 s = o->transform().lossyScale();
        const Vector3 c = o->transform().position() + box->center.Scaled(s);
        const Rect r = OnScreen(c, box->size.Scaled(s));
        EXPECT_TRUE(Inside(r, W(), H())) << o->name() << " at " << r.x << "," << r.y << " " << r.width << "x"
                                         << r.height;
        ++pickable;
    }
    EXPECT_GE(pickable, 10);
}

void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(Shape{540, 900}, Shape{1080, 1800}, Shape{1280, 720}, Shape{1080, 2400},
                                           Shape{1080, 1920}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
