#pragma once
// A voice on a scene object, for music and effects. Whether it is playing is
// worked out by the engine, not asked of the device, so every backend (and the
// headless runner) agrees: a looping clip plays until stopped, any other until
// its length has passed in unscaled time since Play. A muted source goes on
// playing at volume 0. One-shots overlap each other and the source's own clip.
// Played on a device that cannot sound yet (a browser before the first touch),
// the clip waits, counted as playing, and starts once the device can sound.
#include "platform/audio/AudioClip.h"
#include "platform/core/AudioClipRef.h"
#include "platform/core/Behaviour.h"

class AudioSource : public Behaviour {
public:
    AudioSource();

    AudioClipRef clip;         // the clip Play starts; a name from AudioBank
    bool loop = false;         // read when Play is called
    bool mute = false;         // volume 0, still playing (also silences one-shots)
    float volume = 1;          // 0..1
    bool playOnAwake = false;  // play `clip` when the object first becomes active

    // Starts `clip` from the beginning (over whatever this source plays).
    void Play();
    void Stop();
    bool isPlaying() const;
    // The unscaled time (Time::UnscaledTime) at which isPlaying turns false:
    // kNever while a looping clip plays or a clip waits for the device to sound,
    // the past when nothing plays.
    double EndsAt() const;
    // Tell the device at once; writing the fields is noticed at the end of the frame.
    void SetMute(bool muted);
    void SetVolume(float v);
    // Plays a clip once on top of everything else, at volumeScale x this source's volume.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

    // The id the device knows this source by.
    int SourceId() const { return id_; }

    void Awake() override;
    void LateUpdate() override;
    // Its late tick only hands the device a volume it has not heard yet.
    double NextTickDue() const override;
    void OnDestroy() override;

    template <class T>
    static void Describe(T& f) {
        f.Field("clip", &AudioSource::clip)
            .Field("loop", &AudioSource::loop)
            .Field("mute", &AudioSource::mute)
            .Field("volume", &AudioSource::volume)
            .Field("playOnAwake", &AudioSource::playOnAwake);
    }

private:
    float Loudness() const { return mute ? 0 : volume; }
    void SendVolume();
    const AudioClip* Lookup(const AudioClipRef& ref) const;
    void Begin(const AudioClip& c);

    int id_;
    bool playing_ = false;
    bool looping_ = false;
    bool waiting_ = false;   // played before the device could sound; not begun yet
    double startedAt_ = 0;   // unscaled time of the last Play
    double length_ = 0;      // seconds of the clip playing
    float sentVolume_ = -1;  // the volume the device last heard for this source
};
