/*
 * Synthesises short clips by adding sounds into one fixed-length buffer. Tone, Bell and Noise may
 * be called in any order and overlap freely, since each adds to what is there. Finish copies the
 * mix and scales it, so volumes given earlier matter only relative to each other.
 */
#include "presentation/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kTwoPi = 6.28318530718f;

// A sine from two parabolas, within 0.1 % of the real one and far cheaper; the
// clips are made at start-up, so their cost is felt on every launch.
float FastSine(float phase) {                                      // phase in cycles, 0..1
    // The wave starts at its trough: phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
    const float x = phase < 0.5f ? phase * 4 - 1 : 3 - phase * 4;  // triangle -1..1
    const float y = x * (2 - std::fabs(x));                        // parabola
    return 0.225f * (y * std::fabs(y) - y) + y;
}

float WaveAt(SoundSynth::Wave wave, float phase) {  // phase in cycles, 0..1
    switch (wave) {
        case SoundSynth::Wave::Sine: return FastSine(phase);
        case SoundSynth::Wave::Triangle: return 4 * std::fabs(phase - 0.5f) - 1;
        case SoundSynth::Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // softened: squares are loud
        case SoundSynth::Wave::Saw: return 2 * phase - 1;
    }
    return 0;
}
}  // namespace

SoundSynth::SoundSynth(float seconds)
    : mix_(static_cast<size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate), 0.0f) {}

size_t SoundSynth::SampleAt(float seconds) const {
    // Clamping to the buffer cuts off sound that runs past the clip's end instead of writing
    // beyond it.
    return std::min(mix_.size(), static_cast<size_t>(std::max(0.0f, seconds) * AudioClip::kSampleRate));
}

// Multiplies a linear attack, an exponential decay that begins after the attack, and a linear
// release to zero at the end. A zero time switches that stage off.
float SoundSynth::EnvelopeAt(const Envelope& env, float t, float length) const {
    float level = env.attack > 0 && t < env.attack ? t / env.attack : 1.0f;
    if (env.decay > 0 && t > env.attack) level *= std::exp(-(t - env.attack) / env.decay);
    const float untilEnd = length - t;
    if (env.release > 0 && untilEnd < env.release) level *= std::max(0.0f, untilEnd / env.release);
    return level;
}

void SoundSynth::Tone(float start, float length, float freqFrom, float freqTo, float volume, Wave wave, Envelope env) {
    const size_t first = SampleAt(start), last = SampleAt(start + length);
    const float dt = 1.0f / AudioClip::kSampleRate;
    // The decay is a running product rather than an exp() per sample.
    const float decayStep = env.decay > 0 ? std::exp(-dt / env.decay) : 1.0f;
    float decayLevel = 1;
    float phase = 0;
    for (size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) * dt;
        // The pitch glides linearly: 1400 to 900 Hz passes 1150 halfway. Adding up phase per
        // sample keeps the wave continuous as the frequency changes.
        const float freq = freqFrom + (freqTo - freqFrom) * (t / length);
        float level = env.attack > 0 && t < env.attack ? t / env.attack : 1.0f;
        if (t > env.attack) decayLevel *= decayStep;
        const float untilEnd = length - t;
        if (env.release > 0 && untilEnd < env.release) level *= std::max(0.0f, untilEnd / env.release);
        mix_[i] += volume * level * decayLevel * WaveAt(wave, phase);
        phase += freq * dt;
        if (phase >= 1) phase -= 1;
    }
}

// Layers a base note with two quieter partials slightly off the exact multiples 2 and 3. They fade
// sooner: a decay of 0.2 gives them 0.1 and 0.06.
void SoundSynth::Bell(float start, float length, float freq, float volume, float decay) {
    const Envelope env{0.002f, decay, 0.03f};
    Tone(start, length, freq, freq, volume, Wave::Sine, env);
    Tone(start, length, freq * 2.01f, freq * 2.01f, volume * 0.35f, Wave::Sine, {0.002f, decay * 0.5f, 0.03f});
    Tone(start, length, freq * 3.02f, freq * 3.02f, volume * 0.15f, Wave::Sine, {0.002f, decay * 0.3f, 0.03f});
}

void SoundSynth::Noise(float start, float length, float volume, float smoothing, Envelope env) {
    const size_t first = SampleAt(start), last = SampleAt(start + length);
    const float dt = 1.0f / AudioClip::kSampleRate;
    float smoothed = 0;
    uint32_t state = noiseState_;
    for (size_t i = first; i < last; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits span 0 to 16777215, which maps to -1 up to just under 1.
        const float white = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
        // A low-pass filter: 0 leaves the noise raw, and values nearer 1 make it duller and
        // quieter.
        smoothed = smoothed * smoothing + white * (1 - smoothing);
        mix_[i] += volume * EnvelopeAt(env, static_cast<float>(i - first) * dt, length) * smoothed;
    }
    // Saved so that the next burst continues the sequence instead of repeating this one.
    noiseState_ = state;
}

AudioClip SoundSynth::Finish(const std::string& name, float peak) const {
    AudioClip clip;
    clip.name = name;
    clip.samples = mix_;
    float loudest = 0;
    for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
    // A silent mix is left alone, which avoids dividing by zero. Otherwise the loudest sample
    // lands on peak: with 1.6 and a peak of 0.8, everything is halved.
    if (loudest > 0)
        for (float& s : clip.samples) s *= peak / loudest;
    return clip;
}

// Note 69 is 440 Hz and 12 steps double it, so 81 gives 880.
float SoundSynth::NoteHz(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }
