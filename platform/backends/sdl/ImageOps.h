#pragma once
// Pixel operations the backend needs while building textures: resampling with a
// proper area filter (emoji come at one large size and are shown much smaller),
// undoing premultiplied alpha, tinting, trimming and placing one image in another.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/backends/sdl/ChannelRound.h"
#include "platform/backends/sdl/PixelImage.h"

class ImageOps {
public:
    // Scales `src` to w x h. Shrinking averages every source pixel the target
    // pixel covers; enlarging interpolates linearly. Colours are weighted by
    // alpha so transparent pixels never darken the edges. `premultiplied` says
    // how `src` stores colour; the result is straight alpha.
    static PixelImage Resample(const PixelImage& src, int w, int h, bool premultiplied = false) {
        PixelImage out(w, h);
        if (src.Empty() || w <= 0 || h <= 0) return out;
        Planes planes(src.pixels.size());
        for (size_t i = 0; i < src.pixels.size(); ++i) {
            Argb p = src.pixels[i];
            float a = AlphaOf(p) / 255.0f;
            float k = premultiplied ? 1.0f / 255.0f : a / 255.0f;
            planes[i * 4 + 0] = RedOf(p) * k;
            planes[i * 4 + 1] = GreenOf(p) * k;
            planes[i * 4 + 2] = BlueOf(p) * k;
            planes[i * 4 + 3] = a;
        }
        Planes across = Pass(planes, src.width, src.height, w, true);
        Planes both = Pass(across, w, src.height, h, false);
        for (size_t i = 0; i < out.pixels.size(); ++i) out.pixels[i] = Straight(&both[i * 4]);
        return out;
    }

    // Straight alpha from premultiplied colour.
    static void Unpremultiply(PixelImage& img) {
        for (Argb& p : img.pixels) {
            int a = AlphaOf(p);
            if (a == 0) p = 0;
            else if (a < 255)
                p = MakeArgb(a, std::min(255, RedOf(p) * 255 / a), std::min(255, GreenOf(p) * 255 / a),
                             std::min(255, BlueOf(p) * 255 / a));
        }
    }

    // Multiplies colour by (r, g, b) in 0..255, as a texture colour modulation would.
    static void Tint(PixelImage& img, int r, int g, int b) {
        if (r == 255 && g == 255 && b == 255) return;
        for (Argb& p : img.pixels)
            p = MakeArgb(AlphaOf(p), RedOf(p) * r / 255, GreenOf(p) * g / 255, BlueOf(p) * b / 255);
    }

    // Multiplies every pixel's alpha by `alpha` (0..255), for translucency baked into a texture.
    static void ScaleAlpha(PixelImage& img, int alpha) {
        if (alpha >= 255) return;
        for (Argb& p : img.pixels) p = (p & 0x00FFFFFFu) | (static_cast<Argb>(AlphaOf(p) * alpha / 255) << 24);
    }

    // The box around every visible pixel of `img`: x, y, width, height (all 0 when none is).
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator==(const Box&) const = default;
    };
    static Box VisibleBox(const PixelImage& img) {
        int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (AlphaOf(img.At(x, y)) > 0) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        if (x1 < 0) return {};
        return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    }

    static PixelImage Crop(const PixelImage& img, const Box& box) {
        PixelImage out(box.width, box.height);
        for (int y = 0; y < box.height; ++y)
            for (int x = 0; x < box.width; ++x) out.At(x, y) = img.At(box.x + x, box.y + y);
        return out;
    }

    // The part of `img` that has any visible pixel; an empty image when none has.
    static PixelImage Trim(const PixelImage& img) { return Crop(img, VisibleBox(img)); }

    // Copies `src` into `dst` with its top-left corner at (x, y), clipped to `dst`.
    static void Place(PixelImage& dst, const PixelImage& src, int x, int y) {
        for (int sy = 0; sy < src.height; ++sy) {
            int dy = y + sy;
            if (dy < 0 || dy >= dst.height) continue;
            for (int sx = 0; sx < src.width; ++sx) {
                int dx = x + sx;
                if (dx >= 0 && dx < dst.width) dst.At(dx, dy) = src.At(sx, sy);
            }
        }
    }

private:
    struct Tap {
        int index;
        float weight;
    };
    // For each target pixel along one axis, the source pixels it draws from: target
    // i uses taps[first[i]] up to taps[first[i + 1]].
    struct Taps {
        std::vector<Tap> taps;
        std::vector<int> first;
    };

    // Interleaved premultiplied RGBA floats, left unset when made: every one is
    // written before it is read.
    class Planes {
    public:
        explicit Planes(size_t pixels) : values_(new float[pixels * 4]) {}
        float& operator[](size_t i) { return values_[i]; }
        const float& operator[](size_t i) const { return values_[i]; }

    private:
        std::unique_ptr<float[]> values_;
    };

    static Taps TapsFor(int from, int to) {
        Taps t;
        t.first.reserve(static_cast<size_t>(to) + 1);
        const float scale = static_cast<float>(to) / from;
        for (int i = 0; i < to; ++i) {
            t.first.push_back(static_cast<int>(t.taps.size()));
            if (scale < 1.0f) {
                float start = i / scale, end = (i + 1) / scale;
                for (int s = static_cast<int>(start); s < from && s < end; ++s) {
                    float overlap = std::min(end, s + 1.0f) - std::max(start, static_cast<float>(s));
                    if (overlap > 0) t.taps.push_back({s, overlap * scale});
                }
            } else {
                float pos = std::clamp((i + 0.5f) / scale - 0.5f, 0.0f, static_cast<float>(from - 1));
                int s = static_cast<int>(pos);
                float f = pos - s;
                t.taps.push_back({s, 1.0f - f});
                if (f > 0 && s + 1 < from) t.taps.push_back({s + 1, f});
            }
        }
        t.first.push_back(static_cast<int>(t.taps.size()));
        return t;
    }

    // One separable pass. Each target sums its taps in order from zero, in registers.
    static Planes Pass(const Planes& in, int w, int h, int to, bool horizontal) {
        const int outW = horizontal ? to : w, outH = horizontal ? h : to;
        Planes out(static_cast<size_t>(outW) * outH);
        const Taps taps = TapsFor(horizontal ? w : h, to);
        for (int y = 0; y < outH; ++y)
            for (int x = 0; x < outW; ++x) {
                const int target = horizontal ? x : y;
                float o[4] = {0.0f, 0.0f, 0.0f, 0.0f};
                for (int k = taps.first[static_cast<size_t>(target)]; k < taps.first[static_cast<size_t>(target) + 1];
                     ++k) {
                    const Tap& t = taps.taps[static_cast<size_t>(k)];
                    const int sx = horizontal ? t.index : x, sy = horizontal ? y : t.index;
                    const float* s = &in[(static_cast<size_t>(sy) * w + sx) * 4];
                    for (int c = 0; c < 4; ++c) o[c] += s[c] * t.weight;
                }
                float* d = &out[(static_cast<size_t>(y) * outW + x) * 4];
                for (int c = 0; c < 4; ++c) d[c] = o[c];
            }
        return out;
    }

    static Argb Straight(const float* p) {
        float a = std::clamp(p[3], 0.0f, 1.0f);
        if (a <= 0.5f / 255.0f) return 0;
        auto channel = [a](float v) { return RoundNonNegative(std::clamp(v / a, 0.0f, 1.0f) * 255); };
        return MakeArgb(RoundNonNegative(a * 255), channel(p[0]), channel(p[1]), channel(p[2]));
    }
};
