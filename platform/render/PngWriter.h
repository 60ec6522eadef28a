#pragma once
// Writes screenshots as PNG files. SDL has no PNG writer of its own and the game
// links no image library, so this is a small self-contained encoder: 8-bit RGBA,
// one adaptive filter per row, and a deflate stream with fixed Huffman codes
// (flat game backgrounds shrink to a few percent; emoji detail stays as literals).
#include <cstdint>
#include <string>
#include <vector>

class PngWriter {
public:
    // `rgba` holds width * height pixels, four bytes each (R, G, B, A), rows from
    // the top. Returns the complete file.
    static std::vector<uint8_t> Encode(int width, int height, const std::vector<uint8_t>& rgba);

    // Encodes and writes to `path`. On failure returns false with `error` naming
    // the file and the reason.
    static bool Save(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba,
                     std::string& error);

    // The CRC-32 PNG chunks carry (ISO 3309), continued from `crc` for a split buffer.
    static uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
};
