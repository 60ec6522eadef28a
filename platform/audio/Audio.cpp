#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/NullAudioDevice.h"

namespace {
NullAudioDevice g_silent;
AudioDevice* g_device = nullptr;
}  // namespace

void Audio::SetDevice(AudioDevice* device) {
    g_device = device;
    Device().SetMasterVolume(AudioListener::Volume());
}

AudioDevice& Audio::Device() { return g_device ? *g_device : g_silent; }
