#include "platform/backends/sdl/StrikeCache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

constexpr char kMagic[4] = {'B', 'R', 'S', '1'};
constexpr int kMaxSide = 4096;  // a strike is about 136 x 128; anything far larger is a damaged file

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

std::string StrikeCache::UserCacheRoot() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/bistro-rush";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/bistro-rush";
    return "";
}

// One file per strike, named by the text's bytes in hex, so any string is a safe file name.
std::string StrikeCache::PathFor(const std::string& text) const {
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
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
        h.width <= 0 || h.height <= 0 || h.width > kMaxSide || h.height > kMaxSide)
        return false;
    PixelImage picture;
    picture.width = h.width;
    picture.height = h.height;
    picture.pixels.resize(static_cast<size_t>(h.width) * h.height);
    const auto bytes = static_cast<std::streamsize>(picture.pixels.size() * sizeof(Argb));
    if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), bytes) || in.peek() != EOF) return false;
    out = std::move(picture);
    return true;
}

void StrikeCache::Store(const std::string& text, const PixelImage& picture) const {
    if (!On() || text.empty() || picture.Empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // Written aside and renamed into place, so a run that reads it meanwhile (or one
    // stopped halfway) never sees half a file.
    const std::string path = PathFor(text), part = path + "." + std::to_string(getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        Header h{};
        std::memcpy(h.magic, kMagic, sizeof kMagic);
        h.width = picture.width;
        h.height = picture.height;
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(picture.pixels.data()),
                  static_cast<std::streamsize>(picture.pixels.size() * sizeof(Argb)));
        if (!out) {
            out.close();
            std::remove(part.c_str());
            return;
        }
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) std::remove(part.c_str());
}
