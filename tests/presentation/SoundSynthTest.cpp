// The synthesised clips: one short, distinct, clean sound per effect id and two
// music pieces of a few seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioBank.h"
#include "presentation/GameSounds.h"
#include "presentation/SoundSynth.h"

namespace {
// The largest sample magnitude, negative swings included; 0 for a clip without samples.
float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    return peak;
}
}  // namespace

TEST(SoundSynthTest, EveryEffectIdHasAShortCleanClipOfItsOwn) {
    // The bank is shared by all tests in the process, so each starts by emptying it and
    // registering the sounds anew.
    AudioBank::Clear();
    RegisterGameSounds();
    for (int id = 0; id < GameSounds::kEffectCount; ++id) {
        const AudioClip* clip = AudioBank::Find(GameSounds::EffectName(id));
        ASSERT_NE(clip, nullptr) << "no clip for id " << id;
        EXPECT_GT(clip->Length(), 0.05f) << id;
        EXPECT_LE(clip->Length(), 1.2f) << id;
        // The lower bound rules out a near-silent clip, the upper one samples beyond full scale.
        EXPECT_GT(Peak(*clip), 0.3f) << id;
        EXPECT_LE(Peak(*clip), 1.0f) << id;
        // A clip that stops far from zero jumps to silence, which is heard as a click.
        EXPECT_LT(std::fabs(clip->samples.back()), 0.02f) << "id " << id << " ends with a click";
        // Comparing with lower ids only covers each pair once.
        for (int other = 0; other < id; ++other)
            EXPECT_NE(clip->samples, AudioBank::Find(GameSounds::EffectName(other))->samples) << id << " = " << other;
    }
    EXPECT_EQ(GameSounds::EffectName(7), "sfx-07");
    EXPECT_EQ(GameSounds::EffectName(14), "sfx-14");
}

TEST(SoundSynthTest, TheMusicIsAnOpeningAndALoopOfAFewSeconds) {
    AudioBank::Clear();
    RegisterGameSounds();
    for (const char* name : {GameSounds::kMusicOpening, GameSounds::kMusicLoop}) {
        const AudioClip* clip = AudioBank::Find(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GE(clip->Length(), 3.0f) << name;
        EXPECT_LE(clip->Length(), 10.0f) << name;
        EXPECT_LE(Peak(*clip), 1.0f) << name;
    }
}

// Naming the clips costs nothing: a run makes only the clips it plays, when it
// first plays them.
TEST(SoundSynthTest, AClipIsMadeOnlyWhenFirstLookedUp) {
    AudioBank::Clear();
    RegisterGameSounds();
    // Count includes clips that are registered but not yet made; the 2 are the music opening and
    // loop.
    EXPECT_EQ(AudioBank::Count(), static_cast<size_t>(GameSounds::kEffectCount + 2));
    for (int id = 0; id < GameSounds::kEffectCount; ++id) {
        EXPECT_TRUE(AudioBank::Has(GameSounds::EffectName(id))) << id;
        // Neither Has nor IsMade may make the clip, or this check would fail.
        EXPECT_FALSE(AudioBank::IsMade(GameSounds::EffectName(id))) << id;
    }
    EXPECT_FALSE(AudioBank::IsMade(GameSounds::kMusicLoop));
    // Find is what makes a clip, and only the one asked for: the neighbouring id and the music
    // stay unmade.
    ASSERT_NE(AudioBank::Find(GameSounds::EffectName(2)), nullptr);
    EXPECT_TRUE(AudioBank::IsMade(GameSounds::EffectName(2)));
    EXPECT_FALSE(AudioBank::IsMade(GameSounds::EffectName(3)));
    EXPECT_FALSE(AudioBank::IsMade(GameSounds::kMusicOpening));
}

TEST(SoundSynthTest, ToneGlidesAndFinishScalesToThePeak) {
    SoundSynth s(0.5f);
    // The note fills 0.1 s to 0.3 s of the half-second clip, so the samples probed below, at 0.05
    // s and 0.4 s, fall outside it.
    s.Tone(0.1f, 0.2f, 440, 880, 3.0f);
    const AudioClip clip = s.Finish("probe", 0.5f);
    EXPECT_EQ(clip.samples.size(), static_cast<size_t>(0.5f * AudioClip::kSampleRate));
    EXPECT_NEAR(Peak(clip), 0.5f, 1e-5f);
    EXPECT_EQ(clip.samples[AudioClip::kSampleRate / 20], 0.0f) << "silent before the note";
    EXPECT_EQ(clip.samples[AudioClip::kSampleRate * 2 / 5], 0.0f) << "silent after the note";
    // Note numbers follow MIDI: 69 is the A at 440 Hz, and 12 semitones up, 81, doubles it.
    EXPECT_NEAR(SoundSynth::NoteHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(SoundSynth::NoteHz(81), 880.0f, 1e-2f);
}
