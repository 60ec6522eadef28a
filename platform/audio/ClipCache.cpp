/*
 * Gives back a rendered clip from disk when a good copy is there, and otherwise makes it and
 * writes it for next time. LoadOrMake drives this: it tries Load, and on false calls the maker and
 * hands the result to Store. Load and Store share one header layout, checksum and path rule, so a
 * change to one needs the other to match. An empty folder makes both return false at once.
 */
#include "platform/audio/ClipCache.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/CacheFiles.h"

namespace {
constexpr char kMagic[8] = {'B', 'R', 'C', 'L', 'I', 'P', '\n', '\0'};
constexpr uint32_t kFormat = 1;

// Written and read as raw bytes, so the order and size of the fields are the file format: 8 + 4 x
// 4 + 8 = 32 bytes, with sampleCount at offset 24. Change kFormat along with the layout, or old
// files will be misread.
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
    // For example "pop_1/b" becomes "pop1b.clip": with the slash gone, the file sits directly in
    // the folder.
    std::string out;
    for (char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') out += c;
    return out + ".clip";
}
}  // namespace

std::string ClipCache::DefaultFolder() { return UserCacheFolder(); }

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
    // `out` is filled only after the last check, so a failed Load leaves the caller's clip as it
    // was.
    out.name = name;
    out.samples = std::move(samples);
    return true;
}

bool ClipCache::Store(const AudioClip& clip, uint32_t version) const {
    if (folder_.empty()) return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = kFormat;
    h.version = version;
    h.sampleRate = AudioClip::kSampleRate;
    h.checksum = Checksum(clip.samples);
    h.sampleCount = clip.samples.size();
    return WriteWholeFile(PathOf(clip.name),
                          {{&h, sizeof h}, {clip.samples.data(), clip.samples.size() * sizeof(float)}});
}

AudioClip ClipCache::LoadOrMake(const std::string& name, uint32_t version,
                                const std::function<AudioClip()>& make) const {
    AudioClip clip;
    if (Load(name, version, clip)) return clip;
    clip = make();
    // Store takes the path from clip.name, so the name must be set first for the next Load to find
    // the file. Store's result is ignored because the clip is usable either way.
    clip.name = name;
    Store(clip, version);
    return clip;
}
