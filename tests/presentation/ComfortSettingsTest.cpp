// The player's comfort settings, kept under "LargerTextState" and
// "ReducedMotionState", reach what every scene draws and animates from the next
// scene load on.
#include "presentation/ComfortSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/DrawList.h"
#include "platform/core/EngineSettings.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/GameScene.h"
#include "tests/tutorial/TutorialPointer.h"

namespace {

// The line height the label named `name` is drawn with, or -1 when it is not drawn.
float DrawnHeight(GameScene& h, const std::string& name) {
    for (const DrawItem& item : h.world().LastDrawList().items)
        if (item.objectName == name && item.kind == DrawKind::Text) return item.height;
    return -1;
}

TEST(ComfortSettingsTest, LargerTextDrawsEveryLabelLargerFromTheNextSceneOn) {
    GameScene h;
    h.Load("Menu");
    h.Frames(1);
    const float designed = DrawnHeight(h, "PlayerCoinsText");
    ASSERT_GT(designed, 0);

    Prefs::SetInt("LargerTextState", 1);
    h.Frames(1);
    EXPECT_EQ(DrawnHeight(h, "PlayerCoinsText"), designed) << "a scene keeps the size it opened with";
    h.LoadAlone("Menu");
    h.Frames(1);
    EXPECT_FLOAT_EQ(DrawnHeight(h, "PlayerCoinsText"), designed * ComfortSettings::kLargerTextScale);
    EXPECT_FLOAT_EQ(ComfortSettings::kLargerTextScale, 1.3f);

    Prefs::SetInt("LargerTextState", 0);
    h.LoadAlone("Menu");
    h.Frames(1);
    EXPECT_EQ(DrawnHeight(h, "PlayerCoinsText"), designed) << "switched off, text is drawn exactly as designed";
}

// How far the tutorial's finger strays from where it stood when first shown,
// over two seconds of its looping demonstration.
float FingerTravel(int reducedMotionState) {
    GameScene h;
    Prefs::SetInt("ReducedMotionState", reducedMotionState);
    h.StartTutorial();
    for (int frame = 0; frame < 600 && !tutorial_pointer::FingerShown(); ++frame) h.Frames(1);
    EXPECT_TRUE(tutorial_pointer::FingerShown());
    EXPECT_EQ(EngineSettings::Current().reducedMotion, reducedMotionState != 0);
    const Vector3 start = h.PositionOf("Finger");
    float farthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        h.Frames(1);
        farthest = std::max(farthest, (h.PositionOf("Finger") - start).Magnitude());
    }
    return farthest;
}

TEST(ComfortSettingsTest, WithReducedMotionTheTutorialFingerStandsStill) {
    EXPECT_GT(FingerTravel(0), 0.5f) << "the finger shows the drag it asks for";
    EXPECT_EQ(FingerTravel(1), 0) << "with reduced motion it points without moving";
}

TEST(ComfortSettingsTest, WithNothingStoredTheEngineDrawsAndAnimatesAsDesigned) {
    GameScene h;
    h.Load("Menu");
    EXPECT_EQ(EngineSettings::Current().textScale, 1);
    EXPECT_FALSE(EngineSettings::Current().reducedMotion);
}

}  // namespace
