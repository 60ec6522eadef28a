#pragma once
// The window's icon, drawn in code: a burger on a warm round badge, the game's
// own dish, readable at the small sizes a task bar shows it.
#include <cmath>

#include "platform/backends/sdl/PixelImage.h"

struct WindowIcon {
    static PixelImage Burger(int size = 64) {
        PixelImage img(size, size);
        const float c = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // -1..1 across the picture, y down.
                const float u = (x + 0.5f - c) / c, v = (y + 0.5f - c) / c;
                img.At(x, y) = PixelAt(u, v);
            }
        return img;
    }

private:
    static Argb PixelAt(float u, float v) {
        if (u * u + v * v > 1) return 0;  // outside the badge
        const float half = std::fabs(u);
        if (v >= -0.55f && v < -0.05f && u * u / 0.49f + (v + 0.05f) * (v + 0.05f) / 0.25f <= 1)
            return MakeArgb(255, 236, 160, 72);  // the top bun's dome
        if (v >= -0.05f && v < 0.08f && half < 0.74f) return MakeArgb(255, 96, 180, 70);   // lettuce
        if (v >= 0.08f && v < 0.28f && half < 0.70f) return MakeArgb(255, 120, 62, 34);   // the patty
        if (v >= 0.28f && v < 0.45f && half < 0.66f) return MakeArgb(255, 224, 146, 64);  // the bottom bun
        return MakeArgb(255, 190, 62, 48);  // the badge, the colour of the counter's trim
    }
};
