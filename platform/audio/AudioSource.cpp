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
    waiting_ = false;
    if (clip.IsSet() && AudioBank::Has(clip.name) && !Audio::Device().CanSound()) {
        // Made and begun in a later frame, once it can be heard: on a slow phone
        // the first picture shows before the music has been synthesised.
        playing_ = true;
        looping_ = loop;
        waiting_ = true;
        return;
    }
    const AudioClip* c = Lookup(clip);
    if (!c) return;
    looping_ = loop;
    Begin(*c);
}

void AudioSource::Begin(const AudioClip& c) {
    playing_ = true;
    startedAt_ = World::Current().unscaledTime;
    length_ = c.Length();
    sentVolume_ = Loudness();
    Audio::Device().PlaySource(id_, c, looping_, sentVolume_);
}

void AudioSource::Stop() {
    playing_ = false;
    waiting_ = false;
    Audio::Device().StopSource(id_);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    return looping_ || waiting_ || World::Current().unscaledTime < startedAt_ + length_;
}

double AudioSource::EndsAt() const {
    if (!playing_) return 0;
    return looping_ || waiting_ ? kNever : startedAt_ + length_;
}

double AudioSource::NextTickDue() const {
    // A clip waiting for the device begins with the first touch, and a touch
    // always brings a frame: nothing is due before it.
    if (waiting_) return kNever;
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
    if (waiting_ || !isPlaying() || sentVolume_ == Loudness()) return;
    sentVolume_ = Loudness();
    Audio::Device().SetSourceVolume(id_, sentVolume_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (const AudioClip* c = Lookup(oneShot)) PlayOneShot(*c, volumeScale);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    // Loudness is applied once, at the start; later volume changes do not reach a one-shot already
    // playing.
    Audio::Device().PlayOneShot(oneShot, volumeScale * Loudness());
}

void AudioSource::Awake() {
    if (playOnAwake && clip.IsSet()) Play();
}

void AudioSource::LateUpdate() {
    if (waiting_ && Audio::Device().CanSound()) {
        waiting_ = false;
        playing_ = false;
        if (const AudioClip* c = Lookup(clip)) Begin(*c);
    }
    SendVolume();
}

void AudioSource::OnDestroy() {
    if (isPlaying()) Stop();
}
