#pragma once
// The game's clips, by name. Scenes name clips through AudioClipRef; a source
// looks the name up here when it plays. A clip may be registered as a recipe,
// made the first time someone looks it up, so a run that plays nothing makes
// nothing. Clips live until the program ends (or Clear), so a found clip can be
// held by reference.
#include <functional>
#include <string>

#include "platform/audio/AudioClip.h"

class AudioBank {
public:
    // Adds the clip under clip.name, replacing the samples of a clip of that name.
    static const AudioClip& Register(AudioClip clip);
    // Adds a clip made on first lookup by `make` (whose clip is then named `name`).
    // A clip already made under that name is replaced on its next lookup.
    static void RegisterRecipe(const std::string& name, std::function<AudioClip()> make);
    // The clip of that name (made now if it was a recipe), or null.
    static const AudioClip* Find(const std::string& name);
    // Whether a clip of that name exists or would be made, without making it.
    static bool Has(const std::string& name);
    // Whether the clip of that name has samples yet (a recipe not looked up has none).
    static bool IsMade(const std::string& name);
    static void Clear();
    // How many clips exist or can be made; 0 before the game has named its sounds.
    static size_t Count();
};
