#pragma once
// A tiny additive synthesiser for the game's clips: notes with a pitch glide,
// a waveform and an attack/decay envelope, and smoothed noise for sizzles,
// thuds and bubbles, mixed into one buffer. Noise comes from its own seed, so
// the clips never touch the game's random numbers and sound the same each run.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// How a note swells and fades: rise over `attack` seconds, then fall by e every
// `decay` seconds (0 = hold), and release in the last `release` seconds.
struct SynthEnvelope {
    float attack = 0.005f;
    float decay = 0;
    float release = 0.02f;
};

class SoundSynth {
public:
    enum class Wave { Sine, Triangle, Square, Saw };

    using Envelope = SynthEnvelope;

    explicit SoundSynth(float seconds);

    // A note from `start` for `length` seconds, gliding from freqFrom to freqTo Hz.
    void Tone(float start, float length, float freqFrom, float freqTo, float volume, Wave wave = Wave::Sine,
              Envelope env = {});
    // A bell-like note: a sine with two soft overtones.
    void Bell(float start, float length, float freq, float volume, float decay);
    // Noise, low-passed by `smoothing` (0 = raw hiss, towards 1 = rumble).
    void Noise(float start, float length, float volume, float smoothing, Envelope env = {});

    // The mix scaled so its loudest sample reaches `peak`.
    AudioClip Finish(const std::string& name, float peak = 0.8f) const;

    static float NoteHz(int midiNote);

private:
    float EnvelopeAt(const Envelope& env, float t, float length) const;
    size_t SampleAt(float seconds) const;

    std::vector<float> mix_;
    uint32_t noiseState_ = 0x9e3779b9u;
};
