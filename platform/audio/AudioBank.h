#pragma once
// The clips the game synthesised at start-up, by name. Scenes name clips through
// AudioClipRef; a source looks the name up here when it plays. Clips live until
// the program ends (or Clear), so a found clip can be held by reference.
#include <string>

#include "platform/audio/AudioClip.h"

class AudioBank {
public:
    // Adds the clip under clip.name, replacing the samples of a clip of that name.
    static const AudioClip& Register(AudioClip clip);
    // The clip of that name, or null.
    static const AudioClip* Find(const std::string& name);
    static void Clear();
    // How many clips exist; 0 before the game has made its sounds.
    static size_t Count();
};
