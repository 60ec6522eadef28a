// What a player sees: the game in a real (hidden) window with the software
// renderer, saved as PNG by the runner's screenshot command and checked pixel by
// pixel. The pictures stay in the build folder's artifacts/ for people to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "platform/backends/sdl/PngFile.h"
#include "tests/screenshots/WindowedRun.h"

namespace {

using windowed_run::Artifacts;
using windowed_run::DumpedPosition;
using windowed_run::kHeight;
using windowed_run::kWidth;
constexpr float kCameraSize = 5.05f;  // the Game scene's camera on a 5:3 screen

struct Box {
    int x0, y0, x1, y1;
};

Box AroundWorldPoint(float wx, float wy, float halfSize) {
    const float ppu = kHeight / (2 * kCameraSize);
    auto sx = [&](float x) { return static_cast<int>(kWidth / 2 + x * ppu); };
    auto sy = [&](float y) { return static_cast<int>(kHeight / 2 - y * ppu); };
    return {std::max(0, sx(wx - halfSize)), std::max(0, sy(wy + halfSize)), std::min(kWidth, sx(wx + halfSize)),
            std::min(kHeight, sy(wy - halfSize))};
}

template <class Test>
int CountPixels(const RgbaPicture& p, Box b, Test test) {
    int n = 0;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) n += test(p.At(x, y)) ? 1 : 0;
    return n;
}

int Luminance(const uint8_t* px) { return (px[0] * 3 + px[1] * 6 + px[2]) / 10; }

// The screenshot at `path`, which must have the window's size.
void LoadShot(const std::string& path, RgbaPicture& p) {
    std::string error;
    ASSERT_TRUE(PngFile::Load(path, p, error)) << error;
    ASSERT_EQ(p.width, kWidth);
    ASSERT_EQ(p.height, kHeight);
}

// How many pixels each colour (5 bits a channel) covers: a blank or one-colour
// picture has few.
std::map<uint32_t, int> ColourCounts(const RgbaPicture& p) {
    std::map<uint32_t, int> colours;
    for (size_t i = 0; i < p.rgba.size(); i += 4)
        colours[(p.rgba[i] >> 3) << 10 | (p.rgba[i + 1] >> 3) << 5 | (p.rgba[i + 2] >> 3)]++;
    return colours;
}

TEST(GameScreenshotTest, TheGameSceneShowsItsKitchenHudAndCustomersInColour) {
    const std::string shot = Artifacts() + "/Game.png", dump = Artifacts() + "/Game-scene.json";
    int status = windowed_run::Run("Game", "--scene Game --set-pref gameMode=string:FREEPLAY",
                                   "wait 8\ndump-scene " + dump + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(status, 0) << "see the run's log in " << Artifacts();
    RgbaPicture p;
    ASSERT_NO_FATAL_FAILURE(LoadShot(shot, p));

    // Not blank: many colours, none covering most of the screen.
    const std::map<uint32_t, int> colours = ColourCounts(p);
    EXPECT_GT(colours.size(), 200u);
    int biggest = 0;
    for (auto [c, n] : colours) biggest = std::max(biggest, n);
    EXPECT_LT(biggest, kWidth * kHeight / 2);

    // The head-up texts: light lettering on the dark bar along the top.
    Box hud{0, 0, kWidth, kHeight / 14};
    EXPECT_GT(CountPixels(p, hud, [](const uint8_t* px) { return Luminance(px) > 200; }), 300);

    // The emoji are drawn in colour: a red tomato and a green lettuce on their dispensers.
    float x, y;
    ASSERT_TRUE(DumpedPosition(dump, "Ingredient-03", x, y));
    EXPECT_GT(CountPixels(p, AroundWorldPoint(x, y, 0.4f),
                          [](const uint8_t* px) { return px[0] > 170 && px[1] < 90 && px[2] < 90; }),
              150)
        << "tomato at " << x << "," << y;
    ASSERT_TRUE(DumpedPosition(dump, "Ingredient-04", x, y));
    EXPECT_GT(CountPixels(p, AroundWorldPoint(x, y, 0.4f),
                          [](const uint8_t* px) { return px[1] > px[0] + 40 && px[1] > px[2] + 40; }),
              150)
        << "lettuce at " << x << "," << y;
}

TEST(GameScreenshotTest, AGameInProgressShowsThePattyOnTheGrillAndTheBeansBrewing) {
    const std::string shot = Artifacts() + "/Game-in-progress.png", dump = Artifacts() + "/Game-in-progress-scene.json";
    // The patty is let go over the grill, the beans over the coffee maker
    // (carried things sit 0.55 above the pointer).
    int status =
        windowed_run::Run("Game-in-progress", "--scene Game --set-pref gameMode=string:FREEPLAY",
                          "wait 5\ndrag Ingredient-02 @-1.6,-2.95\nwait 0.5\ndrag SideRequest-04 @-2.3,1.29\nwait 1\n"
                          "dump-scene " +
                              dump + "\nscreenshot " + shot + "\n");
    ASSERT_EQ(status, 0) << "see the run's log in " << Artifacts();
    RgbaPicture p;
    ASSERT_NO_FATAL_FAILURE(LoadShot(shot, p));
    EXPECT_GT(ColourCounts(p).size(), 200u);

    // The raw patty lies red on the grey grate.
    float x, y;
    ASSERT_TRUE(DumpedPosition(dump, "Ingredient-Type-02-RAW", x, y)) << "no patty on the grill";
    EXPECT_GT(CountPixels(p, AroundWorldPoint(x, y, 0.3f),
                          [](const uint8_t* px) { return px[0] > 170 && px[1] < 110 && px[2] < 110; }),
              100)
        << "patty at " << x << "," << y;
    // The beans sit brown in the machine's dark alcove...
    ASSERT_TRUE(DumpedPosition(dump, "SideRequest-Type-04-RAW", x, y)) << "no beans in the coffee maker";
    EXPECT_GT(CountPixels(p, AroundWorldPoint(x, y, 0.25f),
                          [](const uint8_t* px) { return px[0] > 110 && px[1] < 90 && px[2] < 80; }),
              100)
        << "beans at " << x << "," << y;
    // ...and the machine's light shows green while it brews.
    ASSERT_TRUE(DumpedPosition(dump, "CoffeeMaker", x, y));
    EXPECT_GT(CountPixels(p, AroundWorldPoint(x - 0.38f, y, 0.09f),
                          [](const uint8_t* px) { return px[1] > 180 && px[0] < 130 && px[2] < 130; }),
              30)
        << "light at " << x - 0.38f << "," << y;
}

}  // namespace
