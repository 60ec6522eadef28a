#include "platform/audio/AudioSource.h"

#include <cstdio>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioBank.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"

namespace {
// Source ids tell the recorded calls of one run apart; each engine counts from 1.
struct SourceIds {
    int next = 1;
};
}  // namespace

AudioSource::AudioSource() : id_(Engine::Current().State<SourceIds>().next++) {}

const AudioClip* AudioSource::Lookup(const AudioClipRef& ref) const {
    if (!ref.IsSet()) return nullptr;
    const AudioClip* found = AudioBank::Find(ref.name);
    if (!found)
        std::fprintf(stderr, "AudioSource on '%s': no audio clip named \"%s\" has been made; nothing plays.\n",
                     ObjectPath(*gameObject()).c_str(), ref.name.c_str());
    return found;
}

void AudioSource::Play() {
    const AudioClip* c = Lookup(clip);
    if (!c) return;
    playing_ = true;
    looping_ = loop;
    startedAt_ = World::Current().unscaledTime;
    length_ = c->Length();
    sentVolume_ = Loudness();
    Audio::Device().PlaySource(id_, *c, looping_, sentVolume_);
}

void AudioSource::Stop() {
    playing_ = false;
    Audio::Device().StopSource(id_);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return looping_ || World::Current().unscaledTime < startedAt_ + length_;
}

double AudioSource::EndsAt() const {
    if (!playing_) return 0;
    return looping_ ? kNever : startedAt_ + length_;
}

double AudioSource::NextTickDue() const {
    return isPlaying() && sentVolume_ != Loudness() ? kEveryFrame : kNever;
}

void AudioSource::SetMute(bool muted) {
    mute = muted;
    SendVolume();
}

void AudioSource::SetVolume(float v) {
    volume = v;
    SendVolume();
}

void AudioSource::SendVolume() {
    if (!isPlaying() || sentVolume_ == Loudness()) return;
    sentVolume_ = Loudness();
    Audio::Device().SetSourceVolume(id_, sentVolume_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (const AudioClip* c = Lookup(oneShot)) PlayOneShot(*c, volumeScale);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Audio::Device().PlayOneShot(oneShot, volumeScale * Loudness());
}

void AudioSource::Awake() {
    if (playOnAwake && clip.IsSet()) Play();
}

void AudioSource::LateUpdate() { SendVolume(); }

void AudioSource::OnDestroy() {
    if (isPlaying()) Stop();
}
