#include "platform/audio/AudioBank.h"

#include <memory>
#include <unordered_map>

namespace {
std::unordered_map<std::string, std::unique_ptr<AudioClip>>& Clips() {
    static std::unordered_map<std::string, std::unique_ptr<AudioClip>> clips;
    return clips;
}
}  // namespace

const AudioClip& AudioBank::Register(AudioClip clip) {
    auto& slot = Clips()[clip.name];
    // Replacing in place keeps references to the old clip valid.
    if (slot) *slot = std::move(clip);
    else slot = std::make_unique<AudioClip>(std::move(clip));
    return *slot;
}

const AudioClip* AudioBank::Find(const std::string& name) {
    auto it = Clips().find(name);
    return it == Clips().end() ? nullptr : it->second.get();
}

void AudioBank::Clear() { Clips().clear(); }

size_t AudioBank::Count() { return Clips().size(); }
