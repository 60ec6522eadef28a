#pragma once
// A picture in memory, made by the backend before it becomes a texture: shapes,
// patterns, glyphs and lines of text are all built as PixelImages, so their maths
// needs no SDL and can be tested on its own.
#include <cstdint>
#include <vector>

// 0xAARRGGBB with straight (not premultiplied) alpha: the layout of
// SDL_PIXELFORMAT_ARGB8888 in memory on every platform.
using Argb = uint32_t;

inline constexpr Argb MakeArgb(int a, int r, int g, int b) {
    return (static_cast<Argb>(a) << 24) | (static_cast<Argb>(r) << 16) | (static_cast<Argb>(g) << 8) |
           static_cast<Argb>(b);
}
inline constexpr int AlphaOf(Argb p) { return static_cast<int>(p >> 24); }
inline constexpr int RedOf(Argb p) { return static_cast<int>((p >> 16) & 0xFF); }
inline constexpr int GreenOf(Argb p) { return static_cast<int>((p >> 8) & 0xFF); }
inline constexpr int BlueOf(Argb p) { return static_cast<int>(p & 0xFF); }

struct PixelImage {
    int width = 0, height = 0;
    std::vector<Argb> pixels;  // width * height, rows from the top

    PixelImage() = default;
    PixelImage(int w, int h, Argb fill = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    bool Empty() const { return width <= 0 || height <= 0; }
    Argb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Argb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Opaque() const {
        for (Argb p : pixels)
            if (AlphaOf(p) != 255) return false;
        return true;
    }
};
