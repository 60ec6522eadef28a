#pragma once
// A picture as a PNG file holds it: four bytes a pixel (R, G, B, A), rows from the top.
#include <cstddef>
#include <cstdint>
#include <vector>

struct RgbaPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};
