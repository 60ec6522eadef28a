#pragma once
// The game's few sounds mixed for the output: a fixed set of channels, each
// playing one mono clip at its own volume; they are summed, scaled by the master
// volume and clipped to -1..1, and the same sample goes to every output channel.
// The first channels belong to sources (the music) and are played by number;
// one-shots share the rest and overlap, and when all of those are busy the one
// that has played longest gives way. Nothing here knows SDL: the audio device
// calls Mix from its callback and holds its lock around every other call.
#include <cstddef>
#include <cstdint>
#include <vector>

class PcmMixer {
public:
    // Mono samples at the output rate, -1..1. The caller keeps them alive while
    // a channel may play them.
    struct Sound {
        const float* samples = nullptr;
        size_t count = 0;
    };

    PcmMixer(int sourceChannels, int oneShotChannels);

    // Plays `sound` on source channel `channel` from its start, whatever it played.
    // An empty sound stops the channel.
    void Play(int channel, Sound sound, bool loop, float volume);
    void Stop(int channel);
    void SetVolume(int channel, float volume);  // 0..1, clamped
    // Plays on the first free one-shot channel, or on the one playing longest when
    // none is free; returns that channel, or -1 for an empty sound.
    int PlayOneShot(Sound sound, float volume);
    void SetMasterVolume(float volume);  // 0..1, clamped

    // Writes `frames` frames of `outChannels` interleaved samples and moves every
    // playing channel on; a channel whose sound ran out (and does not loop) is free.
    void Mix(float* out, size_t frames, int outChannels);

    bool IsPlaying(int channel) const { return channels_[static_cast<size_t>(channel)].playing; }
    int SourceChannels() const { return sourceChannels_; }
    int ChannelCount() const { return static_cast<int>(channels_.size()); }

private:
    struct Channel {
        Sound sound;
        size_t position = 0;
        float volume = 1;
        bool loop = false;
        bool playing = false;
        uint64_t startedAs = 0;  // the how-manieth start this was: the least has played longest
    };
    void Start(Channel& channel, Sound sound, bool loop, float volume);
    static void AddInto(Channel& channel, float* mono, size_t frames);

    std::vector<Channel> channels_;
    int sourceChannels_;
    float master_ = 1;
    uint64_t starts_ = 0;
};
