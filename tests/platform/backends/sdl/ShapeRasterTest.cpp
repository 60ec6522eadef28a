#include "platform/backends/sdl/ShapeRaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

double CoveredArea(const PixelImage& img) {
    double sum = 0;
    for (Argb p : img.pixels) sum += AlphaOf(p) / 255.0;
    return sum;
}

TEST(ShapeRasterTest, CircleFillsItsEllipseWithSoftEdges) {
    const Argb red = MakeArgb(255, 255, 0, 0);
    for (auto [w, h] : {std::pair{64, 64}, std::pair{90, 30}, std::pair{7, 7}}) {
        PixelImage c = ShapeRaster::Circle(w, h, red);
        EXPECT_NEAR(CoveredArea(c), 3.14159 * w * h / 4, 0.03 * w * h) << w << "x" << h;
        EXPECT_EQ(c.At(w / 2, h / 2), red);
        // Outside, clear but still red: filtering the edge must not mix in black.
        EXPECT_EQ(c.At(0, 0), red & 0x00FFFFFFu);
        EXPECT_EQ(AlphaOf(c.At(w - 1, h - 1)), 0);
    }
    // Along a row through the centre, alpha ramps from clear to full within about two pixels.
    PixelImage big = ShapeRaster::Circle(100, 100, red);
    int partial = 0;
    for (int x = 0; x < 50; ++x) partial += AlphaOf(big.At(x, 50)) > 0 && AlphaOf(big.At(x, 50)) < 255;
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 2);
}

// Each pixel of a circle is the distance sum at its own centre, whichever quarter
// it lies in: the same bytes as working every pixel out on its own.
TEST(ShapeRasterTest, EveryQuarterOfACircleIsWorkedOutAsItsOwnPixels) {
    const Argb tint = MakeArgb(200, 30, 160, 90);
    for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{7, 7}, std::pair{8, 5}, std::pair{57, 57},
                        std::pair{84, 47}, std::pair{134, 134}}) {
        PixelImage c = ShapeRaster::Circle(w, h, tint);
        const float rx = w * 0.5f, ry = h * 0.5f;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float px = (x + 0.5f - rx) / rx, py = (y + 0.5f - ry) / ry;
                float len = std::sqrt(px * px + py * py);
                float gx = px / rx, gy = py / ry;
                float grad = std::sqrt(gx * gx + gy * gy);
                float dist = grad > 0 ? (len - 1.0f) * len / grad : -std::min(rx, ry);
                float coverage = std::clamp(0.5f - dist, 0.0f, 1.0f);
                int a = static_cast<int>(std::lround(AlphaOf(tint) * coverage));
                ASSERT_EQ(c.At(x, y), (tint & 0x00FFFFFFu) | (static_cast<Argb>(a) << 24))
                    << w << "x" << h << " at " << x << "," << y;
            }
    }
}

TEST(ShapeRasterTest, RoundedRectRoundsOnlyItsCorners) {
    const Argb white = 0xFFFFFFFFu;
    PixelImage r = ShapeRaster::RoundedRect(200, 80, white);
    const float radius = 80 * ShapeRaster::kCornerShare;
    EXPECT_EQ(AlphaOf(r.At(0, 0)), 0);
    EXPECT_EQ(r.At(100, 0), white);  // straight top edge
    EXPECT_EQ(r.At(0, 40), white);   // straight left edge
    EXPECT_EQ(AlphaOf(r.At(199, 79)), 0);
    double expected = 200.0 * 80 - (4 - 3.14159) * radius * radius;
    EXPECT_NEAR(CoveredArea(r), expected, 20);
}

TEST(ShapeRasterTest, RimmedRectHasAClearRimOfItsOwnColour) {
    const Argb blue = MakeArgb(255, 0, 0, 200);
    PixelImage r = ShapeRaster::RimmedRect(3, 2, blue);
    ASSERT_EQ(r.width, 5);
    ASSERT_EQ(r.height, 4);
    EXPECT_EQ(r.At(0, 0), blue & 0x00FFFFFFu);
    EXPECT_EQ(r.At(4, 3), blue & 0x00FFFFFFu);
    EXPECT_EQ(r.At(1, 1), blue);
    EXPECT_EQ(r.At(3, 2), blue);
    EXPECT_DOUBLE_EQ(CoveredArea(r), 6);
}

TEST(ShapeRasterTest, PatternsTileSeamlessly) {
    const Argb color = MakeArgb(255, 200, 100, 50);
    for (const char* name : {"stripes", "checker"}) {
        const int w = 160, h = 100;
        PixelImage p = ShapeRaster::Pattern(name, w, h, color);
        // One repeat is two cells; the texture holds a whole number of them both ways,
        // so the pixel one repeat on matches, and so does wrapping from the last column.
        const int repeat = w / ShapeRaster::kPatternRepeats;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x + repeat < w; ++x) ASSERT_EQ(p.At(x, y), p.At(x + repeat, y)) << name;
        EXPECT_EQ(p.At(0, 0), color) << name;
        EXPECT_NE(p.At(repeat / 2, 0), color) << name;  // the second cell is the shade
    }
    PixelImage checker = ShapeRaster::Pattern("checker", 160, 100, color);
    // Rows alternate too, an even number of them, so the last row's cell meets the first's opposite.
    EXPECT_NE(checker.At(0, 5), checker.At(0, 15));
    EXPECT_EQ(checker.At(0, 5), checker.At(0, 85));
    EXPECT_NE(checker.At(0, 95), checker.At(0, 5));
    EXPECT_FALSE(ShapeRaster::IsPattern("plaid"));
}

// Unturned stripes are drawn from a short band of rows stacked down the item: any
// band of them must hold the very rows of the full-height texture.
TEST(ShapeRasterTest, StripesAreTheSameRowAtEveryHeight) {
    const Argb color = MakeArgb(255, 252, 222, 173);
    for (auto [w, h] : {std::pair{570, 539}, std::pair{570, 205}, std::pair{53, 58}, std::pair{7, 300}}) {
        PixelImage full = ShapeRaster::Pattern("stripes", w, h, color);
        PixelImage band = ShapeRaster::Pattern("stripes", w, 64, color);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(full.At(x, y), band.At(x, y % 64)) << w << "x" << h << " at " << x << "," << y;
    }
}

// Cells 9.5 pixels tall: row 9 lies half in each row of cells, so it is an even mix
// of the two tones in every column; the rows of the next cell swap them column by column.
TEST(ShapeRasterTest, CheckerRowsBetweenCellsMixBothTones) {
    const Argb color = MakeArgb(255, 200, 100, 50);
    PixelImage p = ShapeRaster::Pattern("checker", 160, 95, color);
    const Argb shade = p.At(0, 10);
    EXPECT_EQ(p.At(10, 10), color);
    EXPECT_EQ(p.At(0, 0), color);
    EXPECT_EQ(p.At(10, 0), shade);
    for (int x : {0, 5, 10, 15}) {
        // Light over dark or dark over light: the same mix, to a rounding.
        for (int (*channel)(Argb) : {RedOf, GreenOf, BlueOf})
            EXPECT_NEAR(channel(p.At(x, 9)), channel(p.At(0, 9)), 1) << "column " << x;
        for (int y = 11; y < 19; ++y) ASSERT_EQ(p.At(x, y), p.At(x, 10)) << "column " << x << " row " << y;
        EXPECT_EQ(p.At(x, 19), p.At(x, 0)) << "column " << x;
    }
    EXPECT_LT(RedOf(p.At(0, 9)), RedOf(color));
    EXPECT_GT(RedOf(p.At(0, 9)), RedOf(shade));
}

}  // namespace
