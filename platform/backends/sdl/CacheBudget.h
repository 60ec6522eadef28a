#pragma once
// How much the painter keeps between frames. The textures an item needs grow with
// the screen (shapes, text and patterns are made at their pixel size), so their
// budget is a number of screens' worth of pixels: on a 565 x 942 window a full
// redraw of the busiest game frame uses about 2.2 screens, a frame as played a few
// hundred kilobytes. Emoji bases come at the font's own strike size whatever the
// screen, so theirs is a fixed amount, twice what the game's emoji take.
#include <algorithm>
#include <cstddef>

struct CacheBudget {
    static constexpr size_t kTextureScreens = 3;
    static constexpr size_t kLeastTextureBytes = size_t{4} << 20;
    static constexpr size_t kGlyphBaseBytes = size_t{4} << 20;

    // Bytes of textures kept for a screen of `width` x `height` pixels (4 bytes each).
    static size_t Textures(int width, int height) {
        const size_t screen = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
        return std::max(kLeastTextureBytes, kTextureScreens * screen);
    }
};
