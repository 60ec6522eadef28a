/*
 * Loads a whole PNG into memory, checks its signature, walks its chunks, inflates the joined image
 * data and undoes the row filters. The header chunk gives the size that the later buffer lengths
 * are worked out from. The first problem found ends the read with a message.
 */
#include "tests/support/PngReader.h"

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
uint32_t BigEndian(const uint8_t* p) { return (uint32_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

// Picks whichever of left, up and up-left is nearest to a + b - c; ties favour a, then b. With
// a=10, b=20, c=12 the estimate is 18, the distances are 8, 2 and 6, and b wins.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

bool Unfilter(const std::vector<uint8_t>& raw, Picture& out) {
    const size_t stride = static_cast<size_t>(out.width) * 4;
    // Each row is one filter byte plus its pixels: 2 pixels wide and 3 high needs 9 * 3 = 27
    // bytes.
    if (raw.size() != (stride + 1) * out.height) return false;
    out.rgba.assign(stride * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* row = &out.rgba[y * stride];
        const uint8_t* up = y > 0 ? row - stride : nullptr;
        for (size_t i = 0; i < stride; ++i) {
            // Neighbours come from rows already decoded, one pixel (4 bytes) back; those outside
            // the picture count as 0.
            int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
            int predicted = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : Paeth(a, b, c);
            if (filter > 4) return false;
            // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
            row[i] = static_cast<uint8_t>(in[i] + predicted);
        }
    }
    return true;
}
}  // namespace

bool ReadPng(const std::string& path, Picture& out, std::string& error) {
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(f)), {});
    static const uint8_t kSignature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    if (data.size() < 8 || std::memcmp(data.data(), kSignature, 8) != 0) return error = path + " is not a PNG", false;
    std::vector<uint8_t> compressed;
    for (size_t at = 8; at + 12 <= data.size();) {
        uint32_t length = BigEndian(&data[at]);
        std::string type(reinterpret_cast<const char*>(&data[at + 4]), 4);
        const uint8_t* body = &data[at + 8];
        if (at + 12 + length > data.size()) return error = path + ": a chunk runs past the end", false;
        if (type == "IHDR") {
            out.width = static_cast<int>(BigEndian(body));
            out.height = static_cast<int>(BigEndian(body + 4));
            if (body[8] != 8 || body[9] != 6 || body[12] != 0) return error = path + ": not 8-bit RGBA", false;
        } else if (type == "IDAT") {
            compressed.insert(compressed.end(), body, body + length);
        }
        // The 12 covers the chunk's length, type and checksum, 4 bytes each.
        at += 12 + length;
    }
    std::vector<uint8_t> raw((static_cast<size_t>(out.width) * 4 + 1) * out.height);
    uLongf size = raw.size();
    if (uncompress(raw.data(), &size, compressed.data(), compressed.size()) != Z_OK || size != raw.size())
        return error = path + ": the image data does not inflate", false;
    if (!Unfilter(raw, out)) return error = path + ": bad row filters", false;
    return true;
}
