/*
 * Forwards the game's sound calls to the page's script. Both ways of starting a clip go through
 * ClipId, so its samples reach the page before the first play call that names its number.
 */
#include "platform/backends/web/WebAudioDevice.h"

#include "platform/backends/web/WebImports.h"

namespace {
// Source ids the engine hands out are not negative; the page plays id -1 as a one-shot.
constexpr int kOneShot = -1;
}  // namespace

int WebAudioDevice::ClipId(const AudioClip& clip) {
    // The size is read before the insertion, so the first clip gets 1 and the third gets 3. A name
    // already known keeps its number, and its samples are not sent again.
    auto [it, added] = clips_.try_emplace(clip.name, static_cast<int>(clips_.size()) + 1);
    if (added)
        bistro_web_audio_clip(it->second, clip.samples.data(), static_cast<int>(clip.samples.size()),
                              AudioClip::kSampleRate);
    return it->second;
}

void WebAudioDevice::PlaySource(int sourceId, const AudioClip& clip, bool loop, float volume) {
    if (clip.samples.empty()) return;
    bistro_web_audio_play(sourceId, ClipId(clip), loop ? 1 : 0, volume);
}

void WebAudioDevice::StopSource(int sourceId) { bistro_web_audio_stop(sourceId); }

void WebAudioDevice::SetSourceVolume(int sourceId, float volume) { bistro_web_audio_volume(sourceId, volume); }

void WebAudioDevice::PlayOneShot(const AudioClip& clip, float volume) {
    if (clip.samples.empty()) return;
    bistro_web_audio_play(kOneShot, ClipId(clip), 0, volume);
}

void WebAudioDevice::SetMasterVolume(float volume) { bistro_web_audio_master(volume); }

bool WebAudioDevice::CanSound() const { return bistro_web_audio_started() != 0; }
