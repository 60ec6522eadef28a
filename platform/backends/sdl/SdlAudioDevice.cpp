#include "platform/backends/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kOutputChannels = 2;

// The callback runs on SDL's audio thread and holds this lock while it mixes.
class DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID device_;
};
}  // namespace

bool SdlAudioDevice::Open(std::string& reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts our floats to what the hardware takes, so
    // the mixer always works at the clips' own rate.
    SDL_AudioSpec obtained{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // the callback has stopped once this returns
    device_ = 0;
    for (int channel = 0; channel < mixer_.ChannelCount(); ++channel) mixer_.Stop(channel);
    sounds_.clear();
    sourceChannels_.clear();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::Fill(void* self, Uint8* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * kOutputChannels);
    device->mixer_.Mix(reinterpret_cast<float*>(stream), frames, kOutputChannels);
}

// Called with the device unlocked: a clip met for the first time is copied here,
// and only the channels (under the lock) point into the copy.
PcmMixer::Sound SdlAudioDevice::SoundFor(const AudioClip& clip) {
    const std::string key = clip.name + "#" + std::to_string(clip.samples.size());
    auto found = sounds_.find(key);
    if (found == sounds_.end()) found = sounds_.emplace(key, clip.samples).first;
    return {found->second.data(), found->second.size()};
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

void SdlAudioDevice::PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) {
    if (device_ == 0 || clip.samples.empty()) return;
    const PcmMixer::Sound sound = SoundFor(clip);
    const int channel = ChannelFor(sourceId);
    DeviceLock lock(device_);
    mixer_.Play(channel, sound, loop, volume);
}

void SdlAudioDevice::StopSource(int sourceId) {
    auto found = sourceChannels_.find(sourceId);
    if (device_ == 0 || found == sourceChannels_.end()) return;
    DeviceLock lock(device_);
    mixer_.Stop(found->second);
}

void SdlAudioDevice::SetSourceVolume(int sourceId, float volume) {
    if (device_ == 0) return;
    const int channel = ChannelFor(sourceId);
    DeviceLock lock(device_);
    mixer_.SetVolume(channel, volume);
}

void SdlAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    if (device_ == 0 || clip.samples.empty()) return;
    const PcmMixer::Sound sound = SoundFor(clip);
    DeviceLock lock(device_);
    mixer_.PlayOneShot(sound, volume);
}

// Kept while the device is closed too, for the next time it opens.
void SdlAudioDevice::SetMasterVolume(float volume) {
    if (device_ == 0) return mixer_.SetMasterVolume(volume);
    DeviceLock lock(device_);
    mixer_.SetMasterVolume(volume);
}
