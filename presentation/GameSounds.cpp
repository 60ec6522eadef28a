// The recipes of the game's sounds: one short effect per sound-effect id and two
// music pieces, built from simple notes the first time each is played, and kept
// on disk (ClipCache) so later launches read them instead.
#include "presentation/GameSounds.h"

#include <functional>
#include <map>
#include <vector>

#include "platform/audio/AudioBank.h"
#include "platform/audio/ClipCache.h"
#include "presentation/SoundSynth.h"

namespace {
using Wave = SoundSynth::Wave;
using Env = SoundSynth::Envelope;

float Hz(int note) { return SoundSynth::NoteHz(note); }

// MIDI note numbers of the tunes below.
enum : int {
    C4 = 60,
    D4 = 62,
    E4 = 64,
    F4 = 65,
    G4 = 67,
    A4 = 69,
    B4 = 71,
    C5 = 72,
    D5 = 74,
    E5 = 76,
    G5 = 79,
    A5 = 81,
    B5 = 83,
    C6 = 84,
    E6 = 88,
    G6 = 91,
    C3 = 48,
    F3 = 53,
    G3 = 55,
    A3 = 57
};

AudioClip ButtonClick() {  // 0: a soft tick
    SoundSynth s(0.08f);
    s.Tone(0, 0.07f, 1400, 900, 0.6f, Wave::Sine, {0.001f, 0.015f, 0.01f});
    return s.Finish(GameSounds::EffectName(0), 0.5f);
}

// A refusal is heard often and must not drown the payment chime: a rounder wave
// and a lower peak keep it a few decibels under it.
AudioClip Refused() {  // 1: a grumpy falling buzz
    SoundSynth s(0.42f);
    s.Tone(0, 0.18f, 233, 220, 0.5f, Wave::Triangle, {0.005f, 0.2f, 0.03f});
    s.Tone(0.2f, 0.22f, 185, 165, 0.5f, Wave::Triangle, {0.005f, 0.2f, 0.05f});
    return s.Finish(GameSounds::EffectName(1), 0.4f);
}

AudioClip CoinChime() {  // 2: payment, two bright coin notes
    SoundSynth s(0.6f);
    s.Bell(0, 0.3f, Hz(B5), 0.6f, 0.12f);
    s.Bell(0.08f, 0.52f, Hz(E6), 0.7f, 0.18f);
    return s.Finish(GameSounds::EffectName(2));
}

AudioClip CoinArrives() {  // 3: a small ping per reward coin
    SoundSynth s(0.16f);
    s.Bell(0, 0.16f, Hz(G6), 0.6f, 0.05f);
    return s.Finish(GameSounds::EffectName(3), 0.5f);
}

AudioClip HappyCustomer() {  // 4: a quick rising arpeggio
    SoundSynth s(0.55f);
    const int notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        s.Tone(i * 0.08f, 0.55f - i * 0.08f, Hz(notes[i]), Hz(notes[i]), 0.4f, Wave::Triangle, {0.004f, 0.12f, 0.05f});
    return s.Finish(GameSounds::EffectName(4), 0.7f);
}

AudioClip TakeItem() {  // 5: a soft thud as something is picked up
    SoundSynth s(0.14f);
    s.Tone(0, 0.13f, 220, 110, 0.8f, Wave::Sine, {0.002f, 0.04f, 0.02f});
    s.Noise(0, 0.03f, 0.25f, 0.6f, {0.001f, 0.01f, 0.01f});
    return s.Finish(GameSounds::EffectName(5), 0.6f);
}

AudioClip TimeOut() {  // 6: three falling notes
    SoundSynth s(0.95f);
    const int notes[] = {G4, E4, C4};
    for (int i = 0; i < 3; ++i)
        s.Tone(i * 0.25f, i == 2 ? 0.45f : 0.24f, Hz(notes[i]), Hz(notes[i]), 0.5f, Wave::Triangle,
               {0.01f, 0.3f, 0.05f});
    return s.Finish(GameSounds::EffectName(6), 0.5f);
}

AudioClip LevelPassed() {  // 7: a short fanfare
    SoundSynth s(1.1f);
    const int notes[] = {C5, E5, G5};
    for (int i = 0; i < 3; ++i)
        s.Tone(i * 0.12f, 0.12f, Hz(notes[i]), Hz(notes[i]), 0.45f, Wave::Triangle, {0.005f, 0.1f, 0.02f});
    for (int n : {C5, E5, G5, C6}) s.Tone(0.36f, 0.74f, Hz(n), Hz(n), 0.3f, Wave::Triangle, {0.01f, 0.5f, 0.2f});
    return s.Finish(GameSounds::EffectName(7), 0.75f);
}

AudioClip AfterTimeOut() {  // 8: a low, soft gong
    SoundSynth s(1.0f);
    s.Bell(0, 1.0f, Hz(A3), 0.7f, 0.35f);
    return s.Finish(GameSounds::EffectName(8), 0.5f);
}

AudioClip Brewing() {  // 9: bubbling coffee maker
    SoundSynth s(0.6f);
    for (int i = 0; i < 6; ++i)
        s.Tone(i * 0.09f, 0.07f, 300 + 60 * (i % 3), 520 + 40 * (i % 2), 0.35f, Wave::Sine, {0.005f, 0.03f, 0.02f});
    s.Noise(0, 0.6f, 0.12f, 0.9f, {0.05f, 0, 0.15f});
    return s.Finish(GameSounds::EffectName(9), 0.55f);
}

AudioClip Sizzle() {  // 10: a patty meets the grill
    SoundSynth s(0.7f);
    s.Noise(0, 0.7f, 0.6f, 0.05f, {0.02f, 0.35f, 0.2f});
    s.Noise(0, 0.15f, 0.4f, 0.7f, {0.002f, 0.05f, 0.05f});
    return s.Finish(GameSounds::EffectName(10), 0.45f);
}

AudioClip Cooked() {  // 11: a kitchen timer ding
    SoundSynth s(0.55f);
    s.Bell(0, 0.55f, Hz(E6), 0.7f, 0.2f);
    return s.Finish(GameSounds::EffectName(11), 0.6f);
}

AudioClip Burnt() {  // 12: a harsh, smoky buzz
    SoundSynth s(0.55f);
    s.Tone(0, 0.5f, 130, 98, 0.5f, Wave::Saw, {0.01f, 0.3f, 0.08f});
    s.Noise(0, 0.55f, 0.25f, 0.3f, {0.02f, 0.25f, 0.1f});
    return s.Finish(GameSounds::EffectName(12), 0.5f);
}

AudioClip Accepted() {  // 13: a friendly two-note blip upwards
    SoundSynth s(0.24f);
    s.Tone(0, 0.09f, Hz(E5), Hz(E5), 0.5f, Wave::Triangle, {0.003f, 0.06f, 0.02f});
    s.Tone(0.08f, 0.16f, Hz(A5), Hz(A5), 0.5f, Wave::Triangle, {0.003f, 0.08f, 0.04f});
    return s.Finish(GameSounds::EffectName(13), 0.6f);
}

AudioClip Trash() {  // 14: a muffled thump into the bin
    SoundSynth s(0.3f);
    s.Tone(0, 0.25f, 140, 60, 0.7f, Wave::Sine, {0.002f, 0.07f, 0.04f});
    s.Noise(0, 0.2f, 0.4f, 0.85f, {0.002f, 0.06f, 0.05f});
    return s.Finish(GameSounds::EffectName(14), 0.6f);
}

// A customer giving up is a disappointment, not an alarm: a soft sigh that sits
// beside the refusal buzz, gentler than it and well under the payment chime.
AudioClip LeftHungry() {  // 15: a slow falling sigh, two notes
    SoundSynth s(0.6f);
    s.Tone(0, 0.24f, Hz(E4), Hz(D4), 0.5f, Wave::Triangle, {0.02f, 0.25f, 0.04f});
    s.Tone(0.22f, 0.36f, Hz(C4), Hz(A3), 0.5f, Wave::Triangle, {0.02f, 0.3f, 0.1f});
    return s.Finish(GameSounds::EffectName(15), 0.45f);
}

// One bar of the tunes is half a second per beat pair: 0.25 s a beat (120 bpm eighths).
constexpr float kBeat = 0.25f;

void Melody(SoundSynth& s, const std::vector<int>& notes, float volume) {
    for (size_t i = 0; i < notes.size(); ++i)
        if (notes[i] > 0)
            s.Tone(i * kBeat, kBeat * 0.95f, Hz(notes[i]), Hz(notes[i]), volume, Wave::Triangle, {0.01f, 0.2f, 0.04f});
}

void Bass(SoundSynth& s, const std::vector<int>& roots, float beatsEach, float volume) {
    for (size_t i = 0; i < roots.size(); ++i)
        for (int b = 0; b < static_cast<int>(beatsEach); b += 2)
            s.Tone((i * beatsEach + b) * kBeat, kBeat * 1.8f, Hz(roots[i]), Hz(roots[i]), volume, Wave::Sine,
                   {0.01f, 0.3f, 0.05f});
}

AudioClip OpeningMusic() {  // a bright four-bar greeting, 4 s
    SoundSynth s(4.0f);
    Melody(s, {C5, E5, G5, E5, F4 + 12, A5, G5, E5, D5, F4 + 12, E5, C5, D5, B4, C5, 0}, 0.35f);
    Bass(s, {C3, F3, G3, C3}, 4, 0.4f);
    return s.Finish(GameSounds::kMusicOpening, 0.8f);
}

AudioClip LoopMusic() {  // an easy-going eight-bar loop, 8 s
    SoundSynth s(8.0f);
    Melody(s, {E5, G5, A5, G5, E5, D5, C5, D5, E5, E5, D5, C5, A4, C5, D5, 0,
               C5, E5, G5, A5, G5, E5, D5, E5, C5, D5, E5, G5, E5, D5, C5, 0},
           0.3f);
    Bass(s, {C3, A3 - 12, F3, G3, C3, A3 - 12, F3 - 12, G3}, 4, 0.35f);
    return s.Finish(GameSounds::kMusicLoop, 0.75f);
}

// Raise whenever a recipe below or the synthesiser changes how a clip sounds:
// clips stored by another version are made again.
constexpr uint32_t kSoundsVersion = 2;

struct Recipe {
    std::string name;
    AudioClip (*make)();
};

const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {GameSounds::EffectName(0), ButtonClick},   {GameSounds::EffectName(1), Refused},
        {GameSounds::EffectName(2), CoinChime},     {GameSounds::EffectName(3), CoinArrives},
        {GameSounds::EffectName(4), HappyCustomer}, {GameSounds::EffectName(5), TakeItem},
        {GameSounds::EffectName(6), TimeOut},       {GameSounds::EffectName(7), LevelPassed},
        {GameSounds::EffectName(8), AfterTimeOut},  {GameSounds::EffectName(9), Brewing},
        {GameSounds::EffectName(10), Sizzle},       {GameSounds::EffectName(11), Cooked},
        {GameSounds::EffectName(12), Burnt},        {GameSounds::EffectName(13), Accepted},
        {GameSounds::EffectName(14), Trash},        {GameSounds::EffectName(15), LeftHungry},
        {GameSounds::kMusicOpening, OpeningMusic},
        {GameSounds::kMusicLoop, LoopMusic}};
    return recipes;
}

// A clip is read or made once per run; a later lookup (every test's fresh world
// registers the sounds again) gets this run's copy.
AudioClip Made(const Recipe& recipe) {
    static std::map<std::string, AudioClip> made;
    auto it = made.find(recipe.name);
    if (it == made.end())
        it = made.emplace(recipe.name,
                          ClipCache(ClipCache::DefaultFolder()).LoadOrMake(recipe.name, kSoundsVersion, recipe.make))
                 .first;
    return it->second;
}
}  // namespace

// Names every clip; each is made on its first lookup. A later call puts back
// only what the bank has lost.
void RegisterGameSounds() {
    for (const Recipe& recipe : Recipes())
        if (!AudioBank::Has(recipe.name)) AudioBank::RegisterRecipe(recipe.name, [&recipe] { return Made(recipe); });
}
