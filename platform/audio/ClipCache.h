#pragma once
// Rendered clips kept on disk, so the synthesiser runs once per machine rather
// than once per launch. One file per clip: a header (format, the recipe's
// version, the sample rate, the sample count, a checksum of the samples) and the
// raw float samples. A file that is missing, made for another version, or does
// not add up (truncated, scribbled on) is made again and written anew; a bad
// file is never played and never stops the game.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"

class ClipCache {
public:
    // Files go in `folder`; "" keeps nothing (every clip is made each time).
    explicit ClipCache(std::string folder) : folder_(std::move(folder)) {}

    // $XDG_CACHE_HOME/bistro-rush, else ~/.cache/bistro-rush; "" when neither is known.
    static std::string DefaultFolder();

    // The stored clip `name` of recipe `version`, or `make()` stored for next time.
    AudioClip LoadOrMake(const std::string& name, uint32_t version, const std::function<AudioClip()>& make) const;

    // The stored clip, if the file is there, of this version and intact.
    bool Load(const std::string& name, uint32_t version, AudioClip& out) const;
    // Writes the clip's file (whole or not at all: a reader never sees half a file).
    // False when the folder cannot be written; the game then simply makes its clips.
    bool Store(const AudioClip& clip, uint32_t version) const;

    std::string PathOf(const std::string& name) const;

private:
    std::string folder_;
};
