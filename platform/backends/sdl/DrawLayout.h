#pragma once
// The small layout sums behind drawing an item: how big a cached texture is made,
// how a glyph fits its rectangle, where aligned text starts, and how window points
// map to drawable pixels on high-DPI screens.
#include <algorithm>
#include <cmath>

#include "platform/core/DrawList.h"
#include "platform/core/Math.h"

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

class DrawLayout {
public:
    // Textures are cached by size, so sizes are rounded to buckets: exact up to 64
    // pixels, then to 2 and above 256 to 4 pixels (under 1% off), so an item that
    // pulses in size reuses a handful of textures instead of making one a frame.
    static int SizeBucket(float pixels) {
        int px = std::max(1, static_cast<int>(std::lround(pixels)));
        int step = px <= 64 ? 1 : px <= 256 ? 2 : 4;
        return std::max(1, (px + step / 2) / step * step);
    }

    // The largest size with the aspect of `content` that fits inside `box`.
    static PixelSize FitInside(PixelSize content, float boxWidth, float boxHeight) {
        if (content.width <= 0 || content.height <= 0 || boxWidth <= 0 || boxHeight <= 0) return {};
        float scale = std::min(boxWidth / content.width, boxHeight / content.height);
        return {std::max(1, static_cast<int>(std::lround(content.width * scale))),
                std::max(1, static_cast<int>(std::lround(content.height * scale)))};
    }

    // Left edge of content `width` wide aligned in a box centred on `centreX`.
    static float AlignedLeft(TextAlign align, float centreX, float boxWidth, float width) {
        switch (align) {
            case TextAlign::Left: return centreX - boxWidth * 0.5f;
            case TextAlign::Right: return centreX + boxWidth * 0.5f - width;
            case TextAlign::Center: break;
        }
        return centreX - width * 0.5f;
    }

    // Window points (mouse events) to drawable pixels (what the game sees).
    static Vector2 WindowToDrawable(float x, float y, int windowW, int windowH, int drawableW, int drawableH) {
        float sx = windowW > 0 ? static_cast<float>(drawableW) / windowW : 1.0f;
        float sy = windowH > 0 ? static_cast<float>(drawableH) / windowH : 1.0f;
        return {x * sx, y * sy};
    }

    // A colour channel 0..1 as a byte, clamped.
    static int ToByte(float channel) { return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255)); }
};
