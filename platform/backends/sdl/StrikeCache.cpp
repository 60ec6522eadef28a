/*
 * Keeps each strike as a small header followed by its raw pixels, in a file whose path PathFor
 * derives from the text. Store writes that layout and Load accepts a file only if magic, size and
 * length all agree, so any mismatch is just a miss. An empty folder name turns both off.
 */
#include "platform/backends/sdl/StrikeCache.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/CacheFiles.h"

namespace {

constexpr char kMagic[4] = {'B', 'R', 'S', '1'};
constexpr int kMaxSide = 4096;  // a strike is about 136 x 128; anything far larger is a damaged file

// Written and read as raw memory, so a change to these fields or to the pixel format needs a new
// kMagic, or old files would be misread.
struct Header {
    char magic[4];
    int32_t width, height;
};

}  // namespace

std::string StrikeCache::FolderFor(const std::string& root, const std::string& fontPath) {
    struct stat st {};
    if (root.empty() || stat(fontPath.c_str(), &st) != 0) return "";
    const std::string name = std::filesystem::path(fontPath).stem().string();
    return root + "/" + name + "-" + std::to_string(st.st_size) + "-" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// One file per strike, named by the text's bytes in hex, so any string is a safe file name.
std::string StrikeCache::PathFor(const std::string& text) const {
    // Each byte becomes two digits, so "A1" is stored as 4131.argb.
    std::string name;
    char hex[3];
    for (unsigned char c : text) {
        std::snprintf(hex, sizeof hex, "%02x", c);
        name += hex;
    }
    return folder_ + "/" + name + ".argb";
}

bool StrikeCache::Load(const std::string& text, PixelImage& out) const {
    if (!On() || text.empty()) return false;
    std::ifstream in(PathFor(text), std::ios::binary);
    // The sides are checked before the resize below, so a damaged header cannot ask for more than
    // 4096 x 4096 pixels.
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide)
        return false;
    PixelImage picture;
    picture.width = h.width;
    picture.height = h.height;
    picture.pixels.resize(static_cast<size_t>(h.width) * h.height);
    const auto bytes = static_cast<std::streamsize>(picture.pixels.size() * sizeof(Argb));
    // The file must end exactly after the last pixel; a short or overlong one is refused before
    // `out` is touched.
    if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), bytes) || in.peek() != EOF) return false;
    out = std::move(picture);
    return true;
}

void StrikeCache::Store(const std::string& text, const PixelImage& picture) const {
    if (!On() || text.empty() || picture.Empty()) return;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.width = picture.width;
    h.height = picture.height;
    WriteWholeFile(PathFor(text), {{&h, sizeof h}, {picture.pixels.data(), picture.pixels.size() * sizeof(Argb)}});
}
