// How loud the game's sounds are against each other, as a player hears them: a
// refused dish must not drown the payment chime, and no effect may stand far
// out of the music. Loudness here is the RMS of the loudest fifth of a second of
// a clip (the whole clip if shorter), in decibels below full scale, times the
// volume of the source that plays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/audio/AudioBank.h"
#include "presentation/GameSounds.h"

namespace {
// The music player's source plays at this volume (Init scene); effects at 1.
constexpr float kMusicVolume = 0.6f;
constexpr int kWindow = AudioClip::kSampleRate / 5;

double LoudestWindowDb(const AudioClip& clip, float volume) {
    const std::vector<float>& s = clip.samples;
    const size_t n = std::min(s.size(), static_cast<size_t>(kWindow));
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        sum += double(s[i]) * s[i];
        if (i >= n) sum -= double(s[i - n]) * s[i - n];
        if (i + 1 >= n) best = std::max(best, sum);
    }
    return 20 * std::log10(std::sqrt(best / double(n)) * volume + 1e-9);
}

double EffectDb(int id) {
    const AudioClip* clip = AudioBank::Find(GameSounds::EffectName(id));
    EXPECT_NE(clip, nullptr) << id;
    return clip ? LoudestWindowDb(*clip, 1) : -200;
}

// The music's level over the whole loop, the bed every effect sits on.
double MusicDb() {
    const AudioClip* clip = AudioBank::Find(GameSounds::kMusicLoop);
    EXPECT_NE(clip, nullptr);
    if (!clip) return -200;
    double sum = 0;
    for (float v : clip->samples) sum += double(v) * v;
    return 20 * std::log10(std::sqrt(sum / double(clip->samples.size())) * kMusicVolume);
}
}  // namespace

TEST(SoundLevelsTest, TheFailureBuzzSitsBelowThePaymentChime) {
    AudioBank::Clear();
    RegisterGameSounds();
    const double refused = EffectDb(1), paid = EffectDb(2);
    std::printf("refused %.1f dBFS, paid %.1f dBFS, music %.1f dBFS\n", refused, paid, MusicDb());
    EXPECT_LT(refused, paid - 1.5) << "a refusal drowns the payment chime";
}

TEST(SoundLevelsTest, NoEffectStandsFarOutOfTheMusic) {
    AudioBank::Clear();
    RegisterGameSounds();
    const double music = MusicDb();
    std::vector<double> levels;
    for (int id = 0; id < GameSounds::kEffectCount; ++id) {
        levels.push_back(EffectDb(id));
        std::printf("sfx %2d: %.1f dBFS (%+.1f dB against the music)\n", id, levels.back(), levels.back() - music);
    }
    std::vector<double> sorted = levels;
    std::sort(sorted.rbegin(), sorted.rend());
    // The three loudest stand out enough to be heard over the music, and no more.
    for (int i = 0; i < 3; ++i) {
        EXPECT_LE(sorted[i], music + 6) << "an effect is far louder than the music";
        EXPECT_GE(sorted[i], music) << "the loudest effects are lost under the music";
    }
}

// The outcome sounds added after the first fifteen (a customer giving up, ...)
// sit at the level of the outcome sounds beside them: within 3 dB of the
// refusal buzz and the burnt buzz, and under the payment chime.
TEST(SoundLevelsTest, TheLaterOutcomeSoundsSitAtTheOthersLevel) {
    AudioBank::Clear();
    RegisterGameSounds();
    constexpr int kFirstLater = static_cast<int>(Sfx::kLeftHungry);
    const double refused = EffectDb(static_cast<int>(Sfx::kRefused));
    const double burnt = EffectDb(static_cast<int>(Sfx::kBurnt));
    const double paid = EffectDb(static_cast<int>(Sfx::kPaid));
    ASSERT_GT(GameSounds::kEffectCount, kFirstLater);
    for (int id = kFirstLater; id < GameSounds::kEffectCount; ++id) {
        const double level = EffectDb(id);
        std::printf("sfx %2d: %.1f dBFS (refused %.1f, burnt %.1f, paid %.1f)\n", id, level, refused, burnt, paid);
        EXPECT_NEAR(level, refused, 3) << "sfx " << id << " against the refusal";
        EXPECT_NEAR(level, burnt, 3) << "sfx " << id << " against the burnt buzz";
        EXPECT_LT(level, paid) << "sfx " << id << " drowns the payment chime";
    }
}
