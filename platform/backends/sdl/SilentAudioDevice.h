#pragma once
// What the game plays into when the machine has no sound device: every call is
// accepted and nothing happens, so the game runs the same, only silent.
#include "platform/audio/AudioDevice.h"

class SilentAudioDevice : public AudioDevice {
public:
    void PlaySource(int, const AudioClip&, bool, float) override {}
    void StopSource(int) override {}
    void SetSourceVolume(int, float) override {}
    void PlayOneShot(const AudioClip&, float) override {}
    void SetMasterVolume(float) override {}
};
