// Labels that must not sit on one another, on every screen shape: the
// "TUTORIAL" sign in the top bar in the goal's place, and on the career
// map each button's coin clear of the reward it stands for.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/RectTransform.h"
#include "tests/support/GameScene.h"

namespace {

struct Shape {
    int width, height;
};
void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << "x" << s.height; }

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect ScreenRectOf(const GameScene& h, const std::string& name) {
    return h.Find(name)->GetComponent<RectTransform>()->ScreenRect();
}

class HudLabelsClear : public ::testing::TestWithParam<Shape> {};

// In the tutorial the goal is a figure nobody is asked to reach: the sign
// stands in its place in the top bar, clear of the money and the pause button.
TEST_P(HudLabelsClear, TheTutorialSignTakesTheGoalsPlaceInTheTopBar) {
    GameScene h(GetParam().width, GetParam().height);
    h.StartTutorial();
    h.Frames(2);
    ASSERT_TRUE(h.Find("TutorialModeIndicator")->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("MissionText"), nullptr) << "the goal figure shows in the tutorial";
    EXPECT_EQ(GameObject::Find("MissionLabel"), nullptr) << "the GOAL caption shows in the tutorial";
    const Rect sign = ScreenRectOf(h, "TutorialModeIndicator");
    const Rect bar = ScreenRectOf(h, "TopBar");
    EXPECT_GE(sign.y, bar.y);
    EXPECT_LE(sign.y + sign.height, bar.y + bar.height) << "the sign leaves the top bar";
    EXPECT_FALSE(Overlap(sign, ScreenRectOf(h, "MoneyText")));
    EXPECT_FALSE(Overlap(sign, ScreenRectOf(h, "Button-Pause")));
}

// Outside the tutorial the goal is the player's target: shown, and no sign.
TEST_P(HudLabelsClear, AFreePlayGameShowsItsGoalAndNoTutorialSign) {
    GameScene h(GetParam().width, GetParam().height);
    h.StartFreePlay();
    EXPECT_TRUE(h.Find("MissionText")->activeInHierarchy());
    EXPECT_TRUE(h.Find("MissionLabel")->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("TutorialModeIndicator"), nullptr);
}

TEST_P(HudLabelsClear, EachMapButtonsCoinStandsBesideItsReward) {
    GameScene h(GetParam().width, GetParam().height);
    h.Load("LevelSelection");
    h.Frames(2);
    int buttons = 0;
    for (int id = 1; GameObject* button = GameObject::Find("MissionButton-" + std::to_string(id)); ++id, ++buttons) {
        auto rectOf = [&](const char* child) {
            Transform* t = button->transform().Find(child);
            EXPECT_NE(t, nullptr) << button->name() << " has no " << child;
            return t ? t->gameObject()->GetComponent<RectTransform>()->ScreenRect() : Rect{};
        };
        const Rect coin = rectOf("PrizeIcon"), reward = rectOf("Prize");
        // The reward's digits start at its left edge: the coin ends before it,
        // close enough to be read with it, on the same line.
        EXPECT_LE(coin.x + coin.width, reward.x) << button->name() << ": the coin covers the reward's first digit";
        EXPECT_LT(reward.x - (coin.x + coin.width), coin.width) << button->name() << ": the coin strays from its reward";
        EXPECT_TRUE(coin.y < reward.y + reward.height && reward.y < coin.y + coin.height) << button->name();
    }
    EXPECT_GE(buttons, 10);
}

INSTANTIATE_TEST_SUITE_P(Screens, HudLabelsClear,
                         ::testing::Values(Shape{540, 900}, Shape{1080, 1800}, Shape{1280, 720}, Shape{1080, 2400}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
