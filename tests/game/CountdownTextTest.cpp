// The countdown of the start delay as the player reads it: "Get ready!" while
// more than three seconds are left, then 3, 2 and 1, each from the very frame
// its whole second begins. Frames of 1/64 s make every time since load exact.
#include <gtest/gtest.h>

#include <string>

#include "common/PrefKeys.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Text.h"
#include "tests/support/GameScene.h"

namespace {
constexpr float kFrame = 1.0f / 64;

struct CountdownCase {
    float at;  // seconds since load; the delay is 4.5 s
    const char* text;
};
}  // namespace

TEST(CountdownText, CountsTheLastThreeSecondsOfTheDelay) {
    GameScene h;
    Prefs::SetString(PrefKeys::kGameMode, "FREEPLAY");
    h.Load("Game");
    const CountdownCase rows[] = {{kFrame, "Get ready!"},
                                  {1.5f - kFrame, "Get ready!"},
                                  {1.5f, "3"},
                                  {2.5f - kFrame, "3"},
                                  {2.5f, "2"},
                                  {3.5f - kFrame, "2"},
                                  {3.5f, "1"},
                                  {4.5f - kFrame, "1"}};
    for (const CountdownCase& row : rows) {
        while (Time::SinceSceneLoad() < row.at) h.StepExact(1);
        EXPECT_EQ(h.Find("Countdown")->GetComponent<Text>()->text, row.text) << row.at << " s after load";
    }
}
