#pragma once
// Plays the game's sounds through SDL_mixer. Each clip becomes a Mix_Chunk once, in
// the device's own format, cached by name. Every source (the music) gets a reserved
// channel of its own, so one-shots can never steal it; muting sets its volume to 0
// and leaves it playing, as a player expects when unmuting mid-song. One-shots share
// a pool of channels and overlap; when all are busy the oldest one gives way.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/backends/sdl/SdlHandles.h"

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int kSourceChannels = 8;
    static constexpr int kOneShotChannels = 16;

    ~SdlAudioDevice() override { Close(); }

    // Starts SDL audio and the mixer at 44100 Hz, stereo, 16-bit. On failure returns
    // false with SDL's reason, and the caller plays into a silent device instead.
    bool Open(std::string& reason);
    void Close();

    void PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) override;
    void StopSource(int sourceId) override;
    void SetSourceVolume(int sourceId, float volume) override;
    void PlayOneShot(const AudioClip& clip, float volume) override;
    void SetMasterVolume(float volume) override;

private:
    struct Chunk {
        std::vector<Uint8> samples;  // in the device format; the chunk points into it
        ChunkHandle chunk;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int ChannelFor(int sourceId);
    void SetChannelVolume(int channel, float volume);

    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    float master_ = 1;
    std::unordered_map<std::string, Chunk> chunks_;
    std::map<int, int> sourceChannels_;   // source id -> reserved channel
    std::map<int, float> sourceVolumes_;  // source id -> volume before the master volume
};
