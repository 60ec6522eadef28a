/*
 * Starting a channel rewinds it and stamps it with a running number; mixing then adds the samples
 * of the playing channels into a mono block and spreads the scaled sum over the outputs. The
 * playing flag ties these together: a start sets it, a stop or the end of an unlooped clip clears
 * it, and the one-shot search takes a channel with a cleared flag as free.
 */
#include "platform/backends/sdl/PcmMixer.h"

#include <algorithm>

namespace {
// Mixed a block at a time through a small buffer on the stack: the callback
// never allocates.
constexpr size_t kBlockFrames = 256;

float Unit(float volume) { return std::clamp(volume, 0.0f, 1.0f); }
}  // namespace

PcmMixer::PcmMixer(int sourceChannels, int oneShotChannels)
    : channels_(static_cast<size_t>(sourceChannels + oneShotChannels)), sourceChannels_(sourceChannels) {}

void PcmMixer::Start(Channel& channel, Sound sound, bool loop, float volume) {
    channel.sound = sound;
    channel.position = 0;
    channel.volume = Unit(volume);
    channel.loop = loop;
    // AddInto relies on this: a playing channel has at least one sample left, so each pass of its
    // loop moves forward. An empty looping sound would otherwise spin there forever.
    channel.playing = sound.samples != nullptr && sound.count > 0;
    channel.startedAs = ++starts_;
}

void PcmMixer::Play(int channel, Sound sound, bool loop, float volume) {
    Start(channels_[static_cast<size_t>(channel)], sound, loop, volume);
}

void PcmMixer::Stop(int channel) { channels_[static_cast<size_t>(channel)].playing = false; }

void PcmMixer::SetVolume(int channel, float volume) { channels_[static_cast<size_t>(channel)].volume = Unit(volume); }

int PcmMixer::PlayOneShot(Sound sound, float volume) {
    if (sound.samples == nullptr || sound.count == 0) return -1;
    int chosen = -1;
    for (int i = sourceChannels_; i < ChannelCount(); ++i) {
        const Channel& c = channels_[static_cast<size_t>(i)];
        if (!c.playing) {
            chosen = i;
            break;
        }
        // Until a free channel turns up, remember the lowest start number: with 5, 3 and 9 all
        // busy, the channel stamped 3 is replaced.
        if (chosen < 0 || c.startedAs < channels_[static_cast<size_t>(chosen)].startedAs) chosen = i;
    }
    if (chosen >= 0) Start(channels_[static_cast<size_t>(chosen)], sound, false, volume);
    return chosen;
}

void PcmMixer::SetMasterVolume(float volume) { master_ = Unit(volume); }

void PcmMixer::AddInto(Channel& channel, float* mono, size_t frames) {
    size_t done = 0;
    while (done < frames && channel.playing) {
        // Stops at the end of the block or the clip, whichever is nearer. A looping clip of 100
        // samples fills a block of 256 as 100, 100 and 56, and resumes at 56 in the next block.
        const size_t take = std::min(frames - done, channel.sound.count - channel.position);
        const float* from = channel.sound.samples + channel.position;
        for (size_t i = 0; i < take; ++i) mono[done + i] += from[i] * channel.volume;
        done += take;
        channel.position += take;
        if (channel.position == channel.sound.count) {
            channel.position = 0;
            channel.playing = channel.loop;
        }
    }
}

void PcmMixer::Mix(float* out, size_t frames, int outChannels) {
    float mono[kBlockFrames];
    const size_t width = static_cast<size_t>(outChannels);
    for (size_t done = 0; done < frames;) {
        const size_t block = std::min(kBlockFrames, frames - done);
        std::fill(mono, mono + block, 0.0f);
        for (Channel& channel : channels_)
            if (channel.playing) AddInto(channel, mono, block);
        for (size_t i = 0; i < block; ++i) {
            // Clipped only after the master volume: two samples of 0.8 at master 0.5 give 0.8,
            // where clipping the sum first would give 0.5.
            const float sample = std::clamp(mono[i] * master_, -1.0f, 1.0f);
            std::fill(out + (done + i) * width, out + (done + i + 1) * width, sample);
        }
        done += block;
    }
}
