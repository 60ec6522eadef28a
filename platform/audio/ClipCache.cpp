#include "platform/audio/ClipCache.h"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {
constexpr char kMagic[8] = {'B', 'R', 'C', 'L', 'I', 'P', '\n', '\0'};
constexpr uint32_t kFormat = 1;

struct Header {
    char magic[8];
    uint32_t format;
    uint32_t version;
    uint32_t sampleRate;
    uint32_t checksum;
    uint64_t sampleCount;
};

// FNV-1a over 32-bit words: cheap enough for megabytes of music, and any
// flipped bit or shuffled word changes it.
uint32_t Checksum(const std::vector<float>& samples) {
    uint32_t h = 2166136261u;
    for (float s : samples) {
        uint32_t word;
        std::memcpy(&word, &s, sizeof word);
        h = (h ^ word) * 16777619u;
    }
    return h;
}

// Clip names become file names; anything but letters, digits and '-' is left out.
std::string FileNameOf(const std::string& name) {
    std::string out;
    for (char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') out += c;
    return out + ".clip";
}
}  // namespace

std::string ClipCache::DefaultFolder() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/bistro-rush";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.cache/bistro-rush";
    return "";
}

std::string ClipCache::PathOf(const std::string& name) const { return folder_ + "/" + FileNameOf(name); }

bool ClipCache::Load(const std::string& name, uint32_t version, AudioClip& out) const {
    if (folder_.empty()) return false;
    std::ifstream in(PathOf(name), std::ios::binary);
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h)) return false;
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.format != kFormat || h.version != version ||
        h.sampleRate != static_cast<uint32_t>(AudioClip::kSampleRate))
        return false;
    // A count that a damaged header made huge must not ask for gigabytes.
    constexpr uint64_t kLongest = uint64_t{AudioClip::kSampleRate} * 600;
    if (h.sampleCount > kLongest) return false;
    std::vector<float> samples(static_cast<size_t>(h.sampleCount));
    if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(float))))
        return false;
    if (in.peek() != std::char_traits<char>::eof()) return false;  // longer than it says
    if (Checksum(samples) != h.checksum) return false;
    out.name = name;
    out.samples = std::move(samples);
    return true;
}

bool ClipCache::Store(const AudioClip& clip, uint32_t version) const {
    if (folder_.empty()) return false;
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.version = version;
    h.sampleRate = AudioClip::kSampleRate;
    h.checksum = Checksum(clip.samples);
    h.sampleCount = clip.samples.size();
    // Written beside, then renamed over: two launches at once each see a whole file.
    const std::string path = PathOf(clip.name);
    const std::string partial = path + ".part" + std::to_string(getpid());
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(reinterpret_cast<const char*>(clip.samples.data()),
                  static_cast<std::streamsize>(clip.samples.size() * sizeof(float)));
        if (!out.flush()) {
            std::filesystem::remove(partial, ignored);
            return false;
        }
    }
    std::error_code renamed;
    std::filesystem::rename(partial, path, renamed);
    if (renamed) std::filesystem::remove(partial, ignored);
    return !renamed;
}

AudioClip ClipCache::LoadOrMake(const std::string& name, uint32_t version,
                                const std::function<AudioClip()>& make) const {
    AudioClip clip;
    if (Load(name, version, clip)) return clip;
    clip = make();
    clip.name = name;
    Store(clip, version);
    return clip;
}
