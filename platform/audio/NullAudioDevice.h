#pragma once
// The device in use while a backend has not set one: every call does nothing.
#include "platform/audio/AudioDevice.h"

class NullAudioDevice : public AudioDevice {
public:
    void PlaySource(int, const AudioClip&, bool, float) override {}
    void StopSource(int) override {}
    void SetSourceVolume(int, float) override {}
    void PlayOneShot(const AudioClip&, float) override {}
    void SetMasterVolume(float) override {}
};
