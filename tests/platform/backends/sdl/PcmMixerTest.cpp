// The mix the sound device plays: channels summed at their volumes, the master
// volume over the sum, clipped to -1..1; one-shots overlap and the oldest gives
// way when every one-shot channel is busy; a finished one-shot frees its channel;
// the music loops.
#include "platform/backends/sdl/PcmMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
constexpr int kSources = 2;
constexpr int kOneShots = 3;

PcmMixer::Sound SoundOf(const std::vector<float>& samples) { return {samples.data(), samples.size()}; }

// `frames` frames of mono output.
std::vector<float> MixMono(PcmMixer& mixer, size_t frames) {
    std::vector<float> out(frames, -9.0f);
    mixer.Mix(out.data(), frames, 1);
    return out;
}

TEST(PcmMixerTest, ChannelsAreSummedAtTheirVolumesThenScaledByTheMasterAndClipped) {
    const std::vector<float> half(4, 0.5f), negative(4, -0.8f);
    struct Case {
        const char* name;
        float volumeA, volumeB, master;
        std::vector<float> b;
        float expected;
    };
    const Case cases[] = {
        {"summed", 1.0f, 0.5f, 1.0f, half, 0.75f},
        {"clipped above", 1.0f, 1.0f, 1.0f, std::vector<float>(4, 0.6f), 1.0f},
        {"just at the top is kept", 1.0f, 1.0f, 1.0f, half, 1.0f},
        {"opposite signs cancel", 1.0f, 1.0f, 1.0f, std::vector<float>(4, -1.0f), -0.5f},
        {"master before the clip", 1.0f, 1.0f, 0.5f, std::vector<float>(4, 0.9f), 0.7f},
        {"volumes clamped to 0..1", 2.0f, -1.0f, 3.0f, half, 0.5f},
    };
    for (const Case& c : cases) {
        PcmMixer mixer(kSources, kOneShots);
        mixer.SetMasterVolume(c.master);
        mixer.PlayOneShot(SoundOf(half), c.volumeA);
        mixer.PlayOneShot(SoundOf(c.b), c.volumeB);
        const std::vector<float> out = MixMono(mixer, 4);
        for (float v : out) EXPECT_FLOAT_EQ(v, c.expected) << c.name;
    }
    // Sounds well past either end stay at exactly 1 or -1, never beyond.
    const std::vector<float> full(4, 1.0f);
    PcmMixer loud(kSources, kOneShots), deep(kSources, kOneShots);
    loud.PlayOneShot(SoundOf(full), 1);
    loud.PlayOneShot(SoundOf(full), 1);
    loud.PlayOneShot(SoundOf(negative), 1);
    for (float v : MixMono(loud, 4)) EXPECT_FLOAT_EQ(v, 1.0f);
    for (int i = 0; i < kOneShots; ++i) deep.PlayOneShot(SoundOf(negative), 1);
    for (float v : MixMono(deep, 4)) EXPECT_FLOAT_EQ(v, -1.0f);
}

TEST(PcmMixerTest, EveryOutputChannelGetsTheSameSampleAcrossBlocks) {
    // Longer than one internal block, and not a whole number of them.
    std::vector<float> ramp(700);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<float>(i) / 1000.0f;
    PcmMixer mixer(kSources, kOneShots);
    mixer.Play(0, SoundOf(ramp), false, 1);
    std::vector<float> stereo(2 * 600, -9.0f);
    mixer.Mix(stereo.data(), 600, 2);
    for (size_t i = 0; i < 600; ++i) {
        ASSERT_FLOAT_EQ(stereo[2 * i], ramp[i]) << "frame " << i;
        ASSERT_FLOAT_EQ(stereo[2 * i + 1], ramp[i]) << "frame " << i;
    }
    const std::vector<float> rest = MixMono(mixer, 102);
    for (size_t i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(rest[i], ramp[600 + i]) << "frame " << 600 + i;
    EXPECT_FLOAT_EQ(rest[100], 0.0f);
    EXPECT_FLOAT_EQ(rest[101], 0.0f);
}

TEST(PcmMixerTest, OneShotsOverlapAndTheOldestGivesWayWhenAllAreBusy) {
    const std::vector<float> first(100, 0.01f), second(100, 0.02f), third(100, 0.04f), fourth(100, 0.08f);
    PcmMixer mixer(kSources, kOneShots);
    const int a = mixer.PlayOneShot(SoundOf(first), 1);
    MixMono(mixer, 10);
    const int b = mixer.PlayOneShot(SoundOf(second), 1);
    const int c = mixer.PlayOneShot(SoundOf(third), 1);
    EXPECT_EQ(a, kSources) << "one-shots never take a source's channel";
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_FLOAT_EQ(MixMono(mixer, 1)[0], 0.07f) << "all three sound at once";

    // Every one-shot channel is busy: the first one, started longest ago, gives way.
    EXPECT_EQ(mixer.PlayOneShot(SoundOf(fourth), 1), a);
    EXPECT_FLOAT_EQ(MixMono(mixer, 1)[0], 0.14f);
    // And next the second, not the one just started.
    EXPECT_EQ(mixer.PlayOneShot(SoundOf(first), 1), b);
    EXPECT_EQ(mixer.PlayOneShot({}, 1), -1) << "an empty sound takes no channel";
}

TEST(PcmMixerTest, AFinishedOneShotFreesItsChannelOnItsLastSample) {
    const std::vector<float> shortOne(5, 0.5f), longOne(50, 0.25f);
    PcmMixer mixer(kSources, kOneShots);
    const int shortChannel = mixer.PlayOneShot(SoundOf(shortOne), 1);
    const int longChannel = mixer.PlayOneShot(SoundOf(longOne), 1);
    std::vector<float> out = MixMono(mixer, 4);
    EXPECT_FLOAT_EQ(out[3], 0.75f);
    EXPECT_TRUE(mixer.IsPlaying(shortChannel)) << "one sample is still to play";
    out = MixMono(mixer, 2);
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[1], 0.25f) << "nothing of the short sound after its end";
    EXPECT_FALSE(mixer.IsPlaying(shortChannel));
    EXPECT_TRUE(mixer.IsPlaying(longChannel));
    // The freed channel is the one the next one-shot takes, though another is free too.
    EXPECT_EQ(mixer.PlayOneShot(SoundOf(shortOne), 1), shortChannel);
}

TEST(PcmMixerTest, TheMusicLoopsUntilStoppedAndPlaysOnWhileMuted) {
    const std::vector<float> tune = {0.1f, 0.2f, 0.3f};
    PcmMixer mixer(kSources, kOneShots);
    mixer.Play(1, SoundOf(tune), true, 1);
    const std::vector<float> out = MixMono(mixer, 7);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (size_t i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << "frame " << i;

    mixer.SetVolume(1, 0);  // muted: silent but still moving on
    EXPECT_FLOAT_EQ(MixMono(mixer, 1)[0], 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(1));
    mixer.SetVolume(1, 1);
    EXPECT_FLOAT_EQ(MixMono(mixer, 1)[0], 0.3f) << "unmuted where the song had got to";

    mixer.Play(1, SoundOf(tune), true, 0.5f);  // played again: from the start
    EXPECT_FLOAT_EQ(MixMono(mixer, 1)[0], 0.05f);
    mixer.Stop(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_FLOAT_EQ(MixMono(mixer, 1)[0], 0.0f);

    // Without loop the same source ends on its last sample.
    mixer.Play(0, SoundOf(tune), false, 1);
    EXPECT_FLOAT_EQ(MixMono(mixer, 4)[3], 0.0f);
    EXPECT_FALSE(mixer.IsPlaying(0));
}
}  // namespace
