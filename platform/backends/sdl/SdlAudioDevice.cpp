/*
 * Turns clips into mixer chunks and plays them on two separate ranges of channels: 0 to 7 for
 * sources, 8 to 23 for one-shots. A play call fetches or converts the chunk, picks a channel, sets
 * its volume and then starts it. Until Open succeeds, and again after Close, play calls do
 * nothing.
 */
#include "platform/backends/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kOneShotGroup = 1;

#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
// Mix_MasterVolume arrived in SDL_mixer 2.6; with an older one the master volume is multiplied
// into each channel's own.
constexpr bool kMixerHasMasterVolume = true;
#else
constexpr bool kMixerHasMasterVolume = false;
#endif

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

bool SdlAudioDevice::Open(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device may run at another rate or channel count than requested; ChunkFor converts to
    // what is read back here.
    Mix_QuerySpec(&frequency_, &format_, &channels_);
    Mix_AllocateChannels(kSourceChannels + kOneShotChannels);
    Mix_ReserveChannels(kSourceChannels);
    Mix_GroupChannels(kSourceChannels, kSourceChannels + kOneShotChannels - 1, kOneShotGroup);
    open_ = true;
    return true;
}

void SdlAudioDevice::Close() {
    if (!open_) return;
    // Playback stops before the chunks go, because the mixer reads their samples in place; the
    // chunks in turn are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks_.clear();
    sourceChannels_.clear();
    sourceVolumes_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// Clips are mono floats at 44100 Hz; SDL converts them once to whatever the device took.
Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    // The sample count tells apart clips that share a name but differ in length; the same name and
    // length count as the same sound.
    const std::string key = clip.name + "#" + std::to_string(clip.samples.size());
    auto found = chunks_.find(key);
    if (found != chunks_.end()) return found->second.chunk.get();
    if (clip.samples.empty()) return nullptr;

    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, AudioClip::kSampleRate, format_, static_cast<Uint8>(channels_),
                          frequency_) < 0) {
        std::fprintf(stderr, "Sound \"%s\" cannot be converted for the audio device (SDL: %s)\n", clip.name.c_str(),
                     SDL_GetError());
        return nullptr;
    }
    Chunk chunk;
    const int bytes = static_cast<int>(clip.samples.size() * sizeof(float));
    // SDL converts in place, so the buffer needs room for the largest intermediate step, len_mult
    // times the input. One second of mono floats is 176400 bytes before that factor.
    chunk.samples.resize(static_cast<size_t>(bytes) * std::max(1, cvt.len_mult));
    std::memcpy(chunk.samples.data(), clip.samples.data(), bytes);
    cvt.buf = chunk.samples.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        std::fprintf(stderr, "Sound \"%s\" cannot be converted for the audio device (SDL: %s)\n", clip.name.c_str(),
                     SDL_GetError());
        return nullptr;
    }
    chunk.samples.resize(cvt.needed ? cvt.len_cvt : bytes);
    // The chunk borrows these bytes instead of copying them. Moving the vector into the map keeps
    // its buffer at the same address, so the pointer stays valid; resizing it after this could
    // break that.
    chunk.chunk.reset(Mix_QuickLoad_RAW(chunk.samples.data(), static_cast<Uint32>(chunk.samples.size())));
    if (!chunk.chunk) return nullptr;
    return chunks_.emplace(key, std::move(chunk)).first->second.chunk.get();
}

int SdlAudioDevice::ChannelFor(int sourceId) {
    auto found = sourceChannels_.find(sourceId);
    if (found != sourceChannels_.end()) return found->second;
    // Channels go out in order of first use and are held until Close. The ninth source finds 8
    // entries, so min(8, 7) puts it on channel 7 with the eighth.
    int channel = std::min(static_cast<int>(sourceChannels_.size()), kSourceChannels - 1);
    if (static_cast<int>(sourceChannels_.size()) == kSourceChannels)
        std::fprintf(stderr, "More than %d sound sources: source %d shares channel %d\n", kSourceChannels, sourceId,
                     channel);
    sourceChannels_[sourceId] = channel;
    return channel;
}

void SdlAudioDevice::SetChannelVolume(int channel, float volume) {
    Mix_Volume(channel, MixerVolume(kMixerHasMasterVolume ? volume : volume * master_));
}

void SdlAudioDevice::PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    int channel = ChannelFor(sourceId);
    sourceVolumes_[sourceId] = volume;
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlAudioDevice::StopSource(int sourceId) {
    auto found = sourceChannels_.find(sourceId);
    if (open_ && found != sourceChannels_.end()) Mix_HaltChannel(found->second);
}

void SdlAudioDevice::SetSourceVolume(int sourceId, float volume) {
    sourceVolumes_[sourceId] = volume;
    if (open_) SetChannelVolume(ChannelFor(sourceId), volume);
}

void SdlAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    if (!open_) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // Gives -1 when every one-shot channel is busy.
    int channel = Mix_GroupAvailable(kOneShotGroup);
    if (channel < 0) channel = Mix_GroupOldest(kOneShotGroup);
    if (channel < 0) return;
    // The volume is set before the sound starts, so its first samples are not too loud.
    SetChannelVolume(channel, volume);
    Mix_PlayChannel(channel, chunk, 0);
}

void SdlAudioDevice::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    if (!open_) return;
    if (kMixerHasMasterVolume) {
#if SDL_MIXER_VERSION_ATLEAST(2, 6, 0)
        Mix_MasterVolume(MixerVolume(master_));
#endif
        return;
    }
    // The stored volumes exclude the master, so repeated changes do not compound: a source at 0.5
    // under a master of 0.5 is always set to 0.25.
    for (const auto& [sourceId, channel] : sourceChannels_) SetChannelVolume(channel, sourceVolumes_[sourceId]);
}
