/*
 * Checks the sums that place and size drawn items: texture size buckets, fitting a picture into a
 * box, text alignment, window-to-pixel scaling and colour bytes.
 */
#include "platform/backends/sdl/DrawLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(DrawLayoutTest, SizeBucketsStayCloseAndFew) {
    struct Case {
        float pixels;
        int bucket;
    };
    // Steps widen with size: 65 goes to 66 in twos, 257 to 256 and 259 to 260 in fours. Tiny and
    // negative sizes give 1.
    const Case cases[] = {{0.2f, 1},  {1, 1},     {63.6f, 64}, {65, 66},     {66, 66},
                          {255, 256}, {257, 256}, {259, 260},  {1081, 1080}, {-5, 1}};
    for (const Case& c : cases) EXPECT_EQ(DrawLayout::SizeBucket(c.pixels), c.bucket) << c.pixels;
    // Growing smoothly from 60 to 600 pixels makes far fewer textures than sizes, never more than 2 px off.
    int buckets = 0, last = 0;
    for (float px = 60; px <= 600; px += 0.25f) {
        int b = DrawLayout::SizeBucket(px);
        EXPECT_LE(std::abs(b - px), 2.5f) << px;
        buckets += b != last;
        last = b;
    }
    EXPECT_LT(buckets, 200);
}

TEST(DrawLayoutTest, FitKeepsAspectInsideTheBox) {
    // The tighter side decides: 68/136 is 0.5, so the height is 64.
    EXPECT_EQ(DrawLayout::FitInside({136, 128}, 68, 200), (PixelSize{68, 64}));
    EXPECT_EQ(DrawLayout::FitInside({136, 128}, 300, 64), (PixelSize{68, 64}));
    EXPECT_EQ(DrawLayout::FitInside({10, 10}, 0, 50), (PixelSize{}));
    // The height would be 0.01, but is kept at 1 so the picture does not vanish.
    EXPECT_EQ(DrawLayout::FitInside({1000, 1}, 10, 10), (PixelSize{10, 1}));
}

TEST(DrawLayoutTest, AlignmentAndPointScaling) {
    // x is the box's centre, so the box spans 400 to 600; right-aligned text starts at 600 - 80 =
    // 520.
    EXPECT_FLOAT_EQ(DrawLayout::AlignedLeft(TextAlign::Left, 500, 200, 80), 400);
    EXPECT_FLOAT_EQ(DrawLayout::AlignedLeft(TextAlign::Center, 500, 200, 80), 460);
    EXPECT_FLOAT_EQ(DrawLayout::AlignedLeft(TextAlign::Right, 500, 200, 80), 520);
    // With no box, the anchor is the item's x.
    EXPECT_FLOAT_EQ(DrawLayout::AlignedLeft(TextAlign::Right, 500, 0, 80), 420);

    Vector2 p = DrawLayout::WindowToDrawable(270, 450, 540, 900, 1080, 1800);
    EXPECT_FLOAT_EQ(p.x, 540);
    EXPECT_FLOAT_EQ(p.y, 900);
    Vector2 q = DrawLayout::WindowToDrawable(10, 20, 0, 0, 1080, 1800);  // minimised: no scaling
    EXPECT_FLOAT_EQ(q.x, 10);
    EXPECT_EQ(DrawLayout::ToByte(1.5f), 255);
    // 0.5 * 255 is 127.5, which rounds up.
    EXPECT_EQ(DrawLayout::ToByte(0.5f), 128);
    EXPECT_EQ(DrawLayout::ToByte(-1), 0);
}

}  // namespace
