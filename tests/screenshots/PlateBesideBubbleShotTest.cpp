// What a player compares: the stack on a plate and the dish in the customer's
// bubble, drawn in one style. The picture stays in the build folder's artifacts/
// (Plate-beside-bubble.png) for people to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/backends/sdl/PngFile.h"
#include "tests/screenshots/WindowedRun.h"

namespace {

using windowed_run::Artifacts;
using windowed_run::DumpedPosition;
using windowed_run::kHeight;
using windowed_run::kWidth;
constexpr float kCameraSize = 5.05f;  // the Game scene's camera on a 5:3 screen

// Pixels near colour (r, g, b) in a square of half size `half` world units around (wx, wy).
int PixelsLike(const RgbaPicture& p, float wx, float wy, float half, int r, int g, int b) {
    const float ppu = kHeight / (2 * kCameraSize);
    const int x0 = std::max(0, static_cast<int>(kWidth / 2 + (wx - half) * ppu));
    const int x1 = std::min(kWidth, static_cast<int>(kWidth / 2 + (wx + half) * ppu));
    const int y0 = std::max(0, static_cast<int>(kHeight / 2 - (wy + half) * ppu));
    const int y1 = std::min(kHeight, static_cast<int>(kHeight / 2 - (wy - half) * ppu));
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* px = p.At(x, y);
            n += std::abs(px[0] - r) + std::abs(px[1] - g) + std::abs(px[2] - b) < 30;
        }
    return n;
}

// The first customer of this seed wants a cheese sandwich: bottom bun, cheese, top bun.
TEST(PlateBesideBubbleShotTest, ThePlateAndTheBubbleShowTheSameLayers) {
    const std::string shot = Artifacts() + "/Plate-beside-bubble.png", dump = Artifacts() + "/Plate-beside-bubble.json";
    const std::string script =
        "wait-log \"would like a Cheese Sandwich\" 10\nwait 3\n"
        "drag Ingredient-01 @-1.9,-1.75\nwait 0.3\ndrag Ingredient-05 @-1.9,-1.75\nwait 0.3\n"
        "drag Ingredient-10 @-1.9,-1.75\nwait 0.5\ndump-scene " +
        dump + "\nscreenshot " + shot + "\n";
    ASSERT_EQ(windowed_run::Run("Plate-beside-bubble", "--scene Game --set-pref gameMode=string:FREEPLAY --seed 7", script),
              0)
        << "see the run's log in " << Artifacts();
    RgbaPicture p;
    std::string error;
    ASSERT_TRUE(PngFile::Load(shot, p, error)) << error;

    float plateX, plateY, bubbleX, bubbleY;
    ASSERT_TRUE(DumpedPosition(dump, "serverPlate-1", plateX, plateY));
    ASSERT_TRUE(DumpedPosition(dump, "customerNeeds", bubbleX, bubbleY)) << "no dish in the bubble";
    struct Colour {
        const char* what;
        int r, g, b;
    };
    // The colours of the three layers, as the dish pictures draw them.
    const Colour layers[] = {{"bottom bun", 214, 143, 71}, {"cheese", 255, 201, 46}, {"top bun", 230, 153, 74}};
    for (const Colour& c : layers) {
        EXPECT_GT(PixelsLike(p, plateX, plateY + 0.2f, 0.75f, c.r, c.g, c.b), 40) << c.what << " on the plate";
        EXPECT_GT(PixelsLike(p, bubbleX, bubbleY, 0.5f, c.r, c.g, c.b), 10) << c.what << " in the bubble";
    }
}

}  // namespace
