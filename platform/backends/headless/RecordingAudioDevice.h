#pragma once
// A sound device that makes no sound and writes down every call, in order, for
// tests and the headless runner.
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct AudioCall {
    enum class Kind { PlaySource, StopSource, SetSourceVolume, PlayOneShot, SetMasterVolume };
    Kind kind;
    int sourceId = 0;  // 0 for one-shots and the master volume
    std::string clip;  // "" where the call names no clip
    bool loop = false;
    float volume = 0;  // 0 for StopSource
};

class RecordingAudioDevice : public AudioDevice {
public:
    std::vector<AudioCall> calls;

    void PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) override;
    void StopSource(int sourceId) override;
    void SetSourceVolume(int sourceId, float volume) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetMasterVolume(float volume) override;

    // The calls of one kind, in order.
    std::vector<AudioCall> Of(AudioCall::Kind kind) const;
};
