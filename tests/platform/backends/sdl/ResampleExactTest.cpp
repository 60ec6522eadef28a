// Resampling was made faster without changing a single output byte: every glyph on
// screen goes through it, and a changed shade would show. The reference is the
// plain form of the same filter, summing each target's taps in order.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/backends/sdl/ImageOps.h"

namespace {

// One source pixel's share in a target pixel, along a single axis.
struct Tap {
    int index;
    float weight;
};

// Lists, for each target position on one axis, the source positions it reads and their weights,
// which add up to 1 but for rounding. Shrinking averages by covered length; enlarging, or keeping
// the size, blends the two nearest pixels.
std::vector<std::vector<Tap>> ReferenceTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(to);
    const float scale = static_cast<float>(to) / from;
    for (int i = 0; i < to; ++i) {
        if (scale < 1.0f) {
            float start = i / scale, end = (i + 1) / scale;
            for (int s = static_cast<int>(start); s < from && s < end; ++s) {
                // From 3 pixels to 2, target 0 covers 0 to 1.5: pixel 0 overlaps by 1 and pixel 1
                // by 0.5, which times the scale of 2/3 gives weights 2/3 and 1/3.
                float overlap = std::min(end, s + 1.0f) - std::max(start, static_cast<float>(s));
                if (overlap > 0) taps[i].push_back({s, overlap * scale});
            }
        } else {
            // Pixel centres are lined up, hence the halves. From 3 to 7, target 1 falls at about
            // 0.14, so it takes 0.86 of pixel 0 and 0.14 of pixel 1. The clamp keeps targets near
            // the border from reading outside the source.
            float pos = std::clamp((i + 0.5f) / scale - 0.5f, 0.0f, static_cast<float>(from - 1));
            int s = static_cast<int>(pos);
            float t = pos - s;
            taps[i].push_back({s, 1.0f - t});
            if (t > 0 && s + 1 < from) taps[i].push_back({s + 1, t});
        }
    }
    return taps;
}

// Filters one axis and leaves the other as it is. The order of the taps matters, since float sums
// round differently in another order and the test compares exact bytes.
std::vector<float> ReferencePass(const std::vector<float>& in, int w, int h, int to, bool horizontal) {
    const int outW = horizontal ? to : w, outH = horizontal ? h : to;
    std::vector<float> out(static_cast<size_t>(outW) * outH * 4, 0.0f);
    const auto taps = ReferenceTaps(horizontal ? w : h, to);
    for (int y = 0; y < outH; ++y)
        for (int x = 0; x < outW; ++x) {
            float* o = &out[(static_cast<size_t>(y) * outW + x) * 4];
            for (const Tap& t : taps[horizontal ? x : y]) {
                const int sx = horizontal ? t.index : x, sy = horizontal ? y : t.index;
                const float* s = &in[(static_cast<size_t>(sy) * w + sx) * 4];
                for (int c = 0; c < 4; ++c) o[c] += s[c] * t.weight;
            }
        }
    return out;
}

Argb ReferenceStraight(const float* p) {
    float a = std::clamp(p[3], 0.0f, 1.0f);
    // Below half a step of alpha the pixel becomes fully clear, which also keeps the division by
    // alpha away from zero.
    if (a <= 0.5f / 255.0f) return 0;
    auto channel = [a](float v) { return static_cast<int>(std::lround(std::clamp(v / a, 0.0f, 1.0f) * 255)); };
    return MakeArgb(static_cast<int>(std::lround(a * 255)), channel(p[0]), channel(p[1]), channel(p[2]));
}

PixelImage ReferenceResample(const PixelImage& src, int w, int h, bool premultiplied) {
    PixelImage out(w, h);
    std::vector<float> planes(static_cast<size_t>(src.width) * src.height * 4);
    for (size_t i = 0; i < src.pixels.size(); ++i) {
        Argb p = src.pixels[i];
        float a = AlphaOf(p) / 255.0f;
        // Filtering works on colour already multiplied by alpha. Straight input gets that factor
        // here; premultiplied input is only scaled to 0..1.
        float k = premultiplied ? 1.0f / 255.0f : a / 255.0f;
        planes[i * 4 + 0] = RedOf(p) * k;
        planes[i * 4 + 1] = GreenOf(p) * k;
        planes[i * 4 + 2] = BlueOf(p) * k;
        planes[i * 4 + 3] = a;
    }
    // Width first, then height, so the second pass reads an image already w wide but still
    // src.height tall.
    std::vector<float> both =
        ReferencePass(ReferencePass(planes, src.width, src.height, w, true), w, src.height, h, false);
    for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = ReferenceStraight(&both[i * 4]);
    return out;
}

TEST(ResampleExactTest, GivesTheSameBytesAsThePlainFilter) {
    struct Case {
        int fromW, fromH, toW, toH;
    };
    // An emoji strike shrunk to glyph and text sizes, a wide text block fitted to its
    // box, enlargements, and one axis each way.
    const std::vector<Case> cases = {{136, 128, 50, 47}, {136, 128, 18, 17}, {136, 128, 13, 12}, {340, 65, 301, 58},
                                     {3, 3, 7, 5},       {5, 9, 11, 4},      {1, 1, 4, 4},       {64, 2, 1, 1}};
    std::mt19937 rng(11);
    for (const Case& c : cases)
        for (bool premultiplied : {false, true}) {
            PixelImage src(c.fromW, c.fromH);
            for (Argb& p : src.pixels) {
                p = static_cast<Argb>(rng());
                // Only alpha is cleared and the random colour stays, so a clear pixel leaking its
                // colour into the result would show.
                if (rng() % 4 == 0) p &= 0x00FFFFFFu;  // fully clear pixels, as around every emoji
            }
            const PixelImage fast = ImageOps::Resample(src, c.toW, c.toH, premultiplied);
            const PixelImage plain = ReferenceResample(src, c.toW, c.toH, premultiplied);
            EXPECT_EQ(fast.pixels, plain.pixels) << c.fromW << "x" << c.fromH << " to " << c.toW << "x" << c.toH
                                                 << (premultiplied ? " premultiplied" : "");
        }
}

}  // namespace
