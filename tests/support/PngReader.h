#pragma once
// Reads the PNG screenshots the game writes (8-bit RGBA, non-interlaced) back into
// pixels, so tests can check what a player would see.
#include <cstdint>
#include <string>
#include <vector>

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, four bytes a pixel

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// False with `error` set when the file is not such a PNG.
bool ReadPng(const std::string& path, Picture& out, std::string& error);
