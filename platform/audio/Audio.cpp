/*
 * Holds one output per engine and picks between the backend's device and a built-in silent one, so
 * callers get a device to call either way.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Engine.h"

namespace {
// The current Engine's sound output: the backend's device, or silence.
struct AudioOutput {
    NullAudioDevice silent;
    AudioDevice* device = nullptr;
};

AudioOutput& Output() { return Engine::Current().State<AudioOutput>(); }
}  // namespace

void Audio::SetDevice(AudioDevice* device) {
    Output().device = device;
    // Sent through Device(), so after a null argument the volume goes to the silent device.
    Device().SetMasterVolume(AudioListener::Volume());
}

AudioDevice& Audio::Device() {
    AudioOutput& out = Output();
    return out.device ? *out.device : out.silent;
}
