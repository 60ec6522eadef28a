/*
 * Keeps clips by name in one map shared by the whole program, not per engine. An entry holds a
 * finished clip, a pending recipe, or both; Find turns a pending recipe into samples, and Store
 * puts them where the old clip was.
 */
#include "platform/audio/AudioBank.h"

#include <memory>
#include <unordered_map>

namespace {
struct Entry {
    std::unique_ptr<AudioClip> clip;  // null until a recipe is made
    std::function<AudioClip()> make;  // empty once made, or for a clip given whole
};

std::unordered_map<std::string, Entry>& Clips() {
    static std::unordered_map<std::string, Entry> clips;
    return clips;
}

// Replacing in place keeps references to the old clip valid.
const AudioClip& Store(Entry& entry, AudioClip clip) {
    if (entry.clip) *entry.clip = std::move(clip);
    else entry.clip = std::make_unique<AudioClip>(std::move(clip));
    return *entry.clip;
}
}  // namespace

const AudioClip& AudioBank::Register(AudioClip clip) {
    Entry& entry = Clips()[clip.name];
    // Drops a pending recipe, which would otherwise overwrite this clip on the next Find.
    entry.make = nullptr;
    return Store(entry, std::move(clip));
}

void AudioBank::RegisterRecipe(const std::string& name, std::function<AudioClip()> make) {
    // An old clip stays in place until Find runs the new recipe; IsMade answers false meanwhile.
    Clips()[name].make = std::move(make);
}

const AudioClip* AudioBank::Find(const std::string& name) {
    auto it = Clips().find(name);
    if (it == Clips().end()) return nullptr;
    Entry& entry = it->second;
    if (entry.make) {
        // The recipe is cleared only after it returns, so one that throws remains for the next
        // lookup.
        AudioClip made = entry.make();
        made.name = name;
        entry.make = nullptr;
        Store(entry, std::move(made));
    }
    return entry.clip.get();
}

bool AudioBank::Has(const std::string& name) { return Clips().count(name) > 0; }

bool AudioBank::IsMade(const std::string& name) {
    auto it = Clips().find(name);
    return it != Clips().end() && !it->second.make && it->second.clip;
}

// Frees the clips, so references handed out earlier become invalid.
void AudioBank::Clear() { Clips().clear(); }

size_t AudioBank::Count() { return Clips().size(); }
