#pragma once
// The contract a backend fills to make sound. The engine's AudioSource and
// one-shots call it; the headless backend records the calls, the SDL backend plays them.
#include <string>

#include "platform/audio/AudioClip.h"

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A source is a long-lived voice (the music). `sourceId` is stable per AudioSource.
    // Playing a source that is already playing starts it over with the new clip.
    // Volumes are 0..1 before the master volume is applied.
    virtual void PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void StopSource(int sourceId) = 0;
    virtual void SetSourceVolume(int sourceId, float volume) = 0;  // 0 while muted
    // A short clip that overlaps whatever else plays.
    virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    // Whether anything can be heard yet. A browser allows no sound before the
    // player's first touch: until then a source's clip is not even made, and it
    // starts from its beginning once it can be heard.
    virtual bool CanSound() const { return true; }
};
