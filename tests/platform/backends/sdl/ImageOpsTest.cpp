#include "platform/backends/sdl/ImageOps.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageOpsTest, ShrinkingAveragesTheCoveredPixels) {
    PixelImage src(4, 2);
    // Left half black, right half white: halving the width gives one of each,
    // a quarter width the grey between them.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) src.At(x, y) = x < 2 ? MakeArgb(255, 0, 0, 0) : MakeArgb(255, 255, 255, 255);
    PixelImage half = ImageOps::Resample(src, 2, 1);
    EXPECT_EQ(half.At(0, 0), MakeArgb(255, 0, 0, 0));
    EXPECT_EQ(half.At(1, 0), MakeArgb(255, 255, 255, 255));
    PixelImage one = ImageOps::Resample(src, 1, 1);
    EXPECT_EQ(RedOf(one.At(0, 0)), 128);
    // Three source pixels into two: the middle one is shared half and half.
    PixelImage odd(3, 1);
    odd.At(0, 0) = MakeArgb(255, 0, 0, 0), odd.At(1, 0) = MakeArgb(255, 90, 90, 90),
              odd.At(2, 0) = MakeArgb(255, 180, 180, 180);
    PixelImage two = ImageOps::Resample(odd, 2, 1);
    EXPECT_EQ(RedOf(two.At(0, 0)), 30);
    EXPECT_EQ(RedOf(two.At(1, 0)), 150);
}

// Transparent pixels carry no colour: an emoji's edge must fade out, not darken.
TEST(ImageOpsTest, TransparentNeighboursDoNotDarkenEdges) {
    PixelImage src(2, 2, 0);  // transparent black
    src.At(0, 0) = MakeArgb(255, 250, 200, 10);
    PixelImage out = ImageOps::Resample(src, 1, 1);
    EXPECT_EQ(out.At(0, 0), MakeArgb(64, 250, 200, 10));
    PixelImage up = ImageOps::Resample(src, 4, 4);
    for (Argb q : up.pixels) {
        if (AlphaOf(q) > 0) { EXPECT_EQ(RedOf(q), 250); }
    }
    // Emoji come premultiplied: half-covered (128) with red 100 is a straight red of 199.
    PixelImage pre(2, 2, 0);
    pre.At(1, 1) = MakeArgb(128, 100, 0, 0);
    EXPECT_EQ(ImageOps::Resample(pre, 1, 1, true).At(0, 0), MakeArgb(32, 199, 0, 0));
}

TEST(ImageOpsTest, PixelEditsKeepTheRightChannels) {
    PixelImage img(2, 1);
    img.At(0, 0) = MakeArgb(128, 64, 32, 128);  // premultiplied: straight colour is (127, 63, 255)
    img.At(1, 0) = MakeArgb(0, 10, 10, 10);
    ImageOps::Unpremultiply(img);
    EXPECT_EQ(img.At(0, 0), MakeArgb(128, 127, 63, 255));
    EXPECT_EQ(img.At(1, 0), 0u);

    PixelImage tint(1, 1, MakeArgb(200, 255, 100, 50));
    ImageOps::Tint(tint, 128, 255, 0);
    EXPECT_EQ(tint.At(0, 0), MakeArgb(200, 128, 100, 0));
    ImageOps::ScaleAlpha(tint, 128);
    EXPECT_EQ(tint.At(0, 0), MakeArgb(100, 128, 100, 0));
}

TEST(ImageOpsTest, VisibleBoxAndPlacement) {
    PixelImage img(5, 4, 0);
    img.At(1, 2) = MakeArgb(1, 0, 0, 0);
    img.At(3, 1) = MakeArgb(255, 1, 2, 3);
    EXPECT_EQ(ImageOps::VisibleBox(img), (ImageOps::Box{1, 1, 3, 2}));
    PixelImage trimmed = ImageOps::Trim(img);
    EXPECT_EQ(trimmed.width, 3);
    EXPECT_EQ(trimmed.At(2, 0), MakeArgb(255, 1, 2, 3));
    EXPECT_TRUE(ImageOps::Trim(PixelImage(3, 3, 0)).Empty());

    // Placing past the edges clips instead of writing out of bounds.
    PixelImage dst(3, 3, 0);
    ImageOps::Place(dst, PixelImage(2, 2, 0xFFFFFFFFu), 2, -1);
    EXPECT_EQ(dst.At(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dst.At(2, 1), 0u);
    EXPECT_EQ(dst.At(1, 0), 0u);
}

}  // namespace
