#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/core/Engine.h"

namespace {
// Full volume in every new Engine: a run that ended paused does not silence the next.
struct ListenerVolume {
    float volume = 1;
};

float& Volume() { return Engine::Current().State<ListenerVolume>().volume; }
}  // namespace

void AudioListener::SetVolume(float volume) {
    ::Volume() = std::clamp(volume, 0.0f, 1.0f);
    Audio::Device().SetMasterVolume(::Volume());
}

float AudioListener::Volume() { return ::Volume(); }
