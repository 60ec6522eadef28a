#pragma once
// Sound through the page's Web Audio: each synthesised clip is handed to the page
// once (by name) and then played by number. The page resumes its audio context on
// the player's first touch; until then browsers keep it silent.
#include <string>
#include <unordered_map>

#include "platform/audio/AudioDevice.h"

class WebAudioDevice : public AudioDevice {
public:
    void PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) override;
    void StopSource(int sourceId) override;
    void SetSourceVolume(int sourceId, float volume) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetMasterVolume(float volume) override;
    // The page's audio context exists once the player has first touched the page.
    bool CanSound() const override;

private:
    int ClipId(const AudioClip& clip);

    std::unordered_map<std::string, int> clips_;
};
