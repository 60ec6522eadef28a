#pragma once
// Plays the game's sounds through SDL's own audio device: its callback asks a
// PcmMixer for every buffer. Clips are kept as given (mono floats at 44100 Hz),
// once per name; SDL converts the mix to whatever the hardware takes. Every
// source (the music) gets a channel of its own, so one-shots can never steal it;
// muting sets its volume to 0 and leaves it playing, as a player expects when
// unmuting mid-song. One-shots share a pool of channels and overlap; when all are
// busy the oldest one gives way.
#include <SDL.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/backends/sdl/PcmMixer.h"

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kSourceChannels = 8;
    static constexpr int kOneShotChannels = 16;

    ~SdlAudioDevice() override { Close(); }

    // Starts SDL audio at 44100 Hz, stereo. On failure returns false with SDL's
    // reason, and the caller plays into a silent device instead.
    bool Open(std::string& reason);
    void Close();

    void PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) override;
    void StopSource(int sourceId) override;
    void SetSourceVolume(int sourceId, float volume) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetMasterVolume(float volume) override;

private:
    static void Fill(void* self, Uint8* stream, int bytes);
    PcmMixer::Sound SoundFor(const AudioClip& clip);
    int ChannelFor(int sourceId);

    SDL_AudioDeviceID device_ = 0;
    PcmMixer mixer_{kSourceChannels, kOneShotChannels};
    // The samples every channel plays from; kept until the device is closed.
    std::unordered_map<std::string, std::vector<float>> sounds_;
    std::map<int, int> sourceChannels_;  // source id -> its channel
};
