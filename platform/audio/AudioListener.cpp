#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/Audio.h"

namespace {
float g_volume = 1;
}  // namespace

void AudioListener::SetVolume(float volume) {
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    Audio::Device().SetMasterVolume(g_volume);
}

float AudioListener::Volume() { return g_volume; }
