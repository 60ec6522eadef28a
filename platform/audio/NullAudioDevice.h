#pragma once
// A device that accepts every call and makes no sound: in use while a backend has
// not set one, and the desktop backend's fallback when the machine has no sound device.
#include "platform/audio/AudioDevice.h"

class NullAudioDevice : public AudioDevice {
public:
    void PlaySource(int, const AudioClip&, bool, float) override {}
    void StopSource(int) override {}
    void SetSourceVolume(int, float) override {}
    void PlayOneShot(const AudioClip&, float) override {}
    void SetMasterVolume(float) override {}
};
