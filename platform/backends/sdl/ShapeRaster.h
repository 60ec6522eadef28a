#pragma once
// Draws the procedural textures: antialiased circles (ellipses, filling their
// rectangle) and rounded rectangles, and the repeating patterns. Each is drawn at
// the exact pixel size it will be shown at, so edges stay one pixel soft at any size.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/backends/sdl/ChannelRound.h"
#include "platform/backends/sdl/PixelImage.h"

class ShapeRaster {
public:
    // Rounded rectangles round their corners by this share of the shorter side.
    static constexpr float kCornerShare = 0.25f;
    // Patterns repeat this many times across the texture's width.
    static constexpr int kPatternRepeats = 8;
    // The second tone of a pattern, as a share of the first.
    static constexpr float kPatternShade = 0.78f;

    // The ellipse is symmetric about both its axes, and so are the sums: pixel x and
    // pixel w-1-x sit at offsets from the centre that differ only in sign (halves of
    // small whole numbers are exact in floats), so each quarter is worked out once
    // and mirrored into the other three.
    static PixelImage Circle(int w, int h, Argb color) {
        PixelImage img(w, h);
        const float rx = w * 0.5f, ry = h * 0.5f;
        for (int y = 0; y < (h + 1) / 2; ++y)
            for (int x = 0; x < (w + 1) / 2; ++x) {
                float px = (x + 0.5f - rx) / rx, py = (y + 0.5f - ry) / ry;
                float len = std::sqrt(px * px + py * py);
                // Distance to the ellipse in pixels, from the implicit function and its gradient.
                float gx = px / rx, gy = py / ry;
                float grad = std::sqrt(gx * gx + gy * gy);
                float dist = grad > 0 ? (len - 1.0f) * len / grad : -std::min(rx, ry);
                const Argb p = WithCoverage(color, 0.5f - dist);
                img.At(x, y) = img.At(w - 1 - x, y) = img.At(x, h - 1 - y) = img.At(w - 1 - x, h - 1 - y) = p;
            }
        return img;
    }

    static PixelImage RoundedRect(int w, int h, Argb color) {
        PixelImage img(w, h);
        const float r = std::min(w, h) * kCornerShare;
        const float hx = w * 0.5f - r, hy = h * 0.5f - r;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float qx = std::fabs(x + 0.5f - w * 0.5f) - hx, qy = std::fabs(y + 0.5f - h * 0.5f) - hy;
                float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
                float dist = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
                img.At(x, y) = WithCoverage(color, 0.5f - dist);
            }
        return img;
    }

    // A solid rectangle with a one-pixel clear rim of its own colour, so that turned
    // it gets soft edges instead of hard or dark ones.
    static PixelImage RimmedRect(int w, int h, Argb color) {
        PixelImage img(w + 2, h + 2, color & 0x00FFFFFFu);
        for (int y = 1; y <= h; ++y)
            for (int x = 1; x <= w; ++x) img.At(x, y) = color;
        return img;
    }

    static bool IsPattern(const std::string& name) { return name == "stripes" || name == "checker"; }

    // "stripes": vertical bands; "checker": square cells. Both tile seamlessly in
    // both directions, so a scrolled copy can be drawn in wrapped pieces. A pixel's
    // share of dark depends on its column's share and its row's; the column shares are
    // worked out once, and the rows wholly inside a light or a dark cell are copies of
    // the first such row, so only the rows across a cell edge are mixed pixel by pixel.
    static PixelImage Pattern(const std::string& name, int w, int h, Argb color) {
        PixelImage img(w, h);
        const float cellX = static_cast<float>(w) / (2 * kPatternRepeats);
        // A whole number of cells down the height too, so it wraps vertically.
        const int rows = std::max(1, static_cast<int>(std::lround(h / cellX / 2)) * 2);
        const float cellY = static_cast<float>(h) / rows;
        const Argb shade = MakeArgb(AlphaOf(color), Shade(RedOf(color)), Shade(GreenOf(color)), Shade(BlueOf(color)));
        std::vector<float> oddX(static_cast<size_t>(w));
        for (int x = 0; x < w; ++x) oddX[static_cast<size_t>(x)] = OddShare(x, cellX);
        const Argb* wholeRow[2] = {nullptr, nullptr};  // the first row in a light cell, in a dark one
        for (int y = 0; y < h; ++y) {
            const float oddY = name == "checker" ? OddShare(y, cellY) : 0.0f;
            Argb* row = &img.At(0, y);
            const int whole = oddY == 0 ? 0 : oddY == 1 ? 1 : -1;
            if (whole >= 0 && wholeRow[whole]) {
                std::copy(wholeRow[whole], wholeRow[whole] + w, row);
                continue;
            }
            if (whole >= 0) wholeRow[whole] = row;
            for (int x = 0; x < w; ++x) {
                const float ox = oddX[static_cast<size_t>(x)];
                row[x] = Mix(color, shade, ox * (1 - oddY) + (1 - ox) * oddY);
            }
        }
        return img;
    }

private:
    // Even fully transparent pixels keep the shape's colour: filtering (scaling on a
    // graphics card, rotating in software) mixes neighbours, and black ones would
    // leave a dark rim.
    static Argb WithCoverage(Argb color, float coverage) {
        coverage = std::clamp(coverage, 0.0f, 1.0f);
        int a = RoundNonNegative(static_cast<float>(AlphaOf(color)) * coverage);
        return (color & 0x00FFFFFFu) | (static_cast<Argb>(a) << 24);
    }

    static int Shade(int channel) { return static_cast<int>(std::lround(channel * kPatternShade)); }

    // How much of pixel [i, i+1) lies in odd-numbered cells of width `cell`.
    static float OddShare(int i, float cell) {
        auto oddUpTo = [cell](float t) {
            float cells = t / cell;
            float pairs = std::floor(cells / 2);
            return (pairs + std::clamp(cells - pairs * 2 - 1, 0.0f, 1.0f)) * cell;
        };
        return oddUpTo(i + 1.0f) - oddUpTo(static_cast<float>(i));
    }

    static Argb Mix(Argb a, Argb b, float t) {
        // t is in [0, 1], so the value lies between two bytes and is never negative.
        auto lerp = [t](int x, int y) { return RoundNonNegative(x + (y - x) * t); };
        return MakeArgb(lerp(AlphaOf(a), AlphaOf(b)), lerp(RedOf(a), RedOf(b)), lerp(GreenOf(a), GreenOf(b)),
                        lerp(BlueOf(a), BlueOf(b)));
    }
};
