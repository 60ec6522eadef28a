// The music player, the sound-effect player and the two switches, as a player
// meets them: first launch, effects off, music muted, tapping the switches.
#include <gtest/gtest.h>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/audio/AudioBank.h"
#include "platform/core/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Image.h"
#include "platform/render/Text.h"
#include "presentation/GameSounds.h"
#include "presentation/MusicPlayer.h"
#include "presentation/SfxPlayer.h"
#include "tests/support/GameScene.h"
#include "tests/support/LogLines.h"

namespace {
using Kind = AudioCall::Kind;

// Only music is counted here: effects reach the device as PlayOneShot, so a growing list means
// that a track was started.
std::vector<AudioCall> MusicStarts(const RecordingAudioDevice& audio) { return audio.Of(Kind::PlaySource); }

// Reads the text a player would see. The switch, its Label child and the Text on it must exist, as
// each step is dereferenced directly.
std::string Label(const std::string& switchName) {
    return GameObject::Find(switchName)->transform().Find("Label")->gameObject()->GetComponent<Text>()->text;
}

class AudioPlayersTest : public ::testing::Test {
protected:
    // Saved settings must be written before this call, since the players read them as the app
    // comes up. The players are added before the scene with the switches is loaded, and one frame
    // is run.
    void StartApp() {
        h.AddAudioPlayers();
        h.AddScene("AudioSwitches", "presentation/AudioSwitches.json");
        h.Load("AudioSwitches");
        h.Frames(1);
    }
    GameScene h;
};
}  // namespace

TEST_F(AudioPlayersTest, FirstLaunchTurnsEverythingOnAndPlaysTheOpeningThenTheLoop) {
    StartApp();
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kInited), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kSoundState), 1);
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kMusicState), 1);
    // The log lines are compared in order, so the set-up of a first launch has to come before the
    // music player reports its state.
    const std::vector<std::string> expected = {"Game is Inited!", "MusicPlayer Reporting: ", "globalSoundState: True",
                                               "globalMusicState: 1"};
    EXPECT_EQ(log_lines::FirstLines(4), expected);
    EXPECT_EQ(Label("Switch-Sound"), "On");
    EXPECT_EQ(Label("Switch-Music"), "On");

    ASSERT_EQ(MusicStarts(h.audio()).size(), 1u);
    EXPECT_EQ(MusicStarts(h.audio())[0].clip, GameSounds::kMusicOpening);
    EXPECT_GT(MusicStarts(h.audio())[0].volume, 0);
    const float opening = AudioBank::Find(GameSounds::kMusicOpening)->Length();
    const float loop = AudioBank::Find(GameSounds::kMusicLoop)->Length();
    // The extra tenth of a second carries the clock just past the end of the opening, where the
    // loop must already have started.
    h.Seconds(opening + 0.1f);
    ASSERT_EQ(MusicStarts(h.audio()).size(), 2u);
    EXPECT_EQ(MusicStarts(h.audio())[1].clip, GameSounds::kMusicLoop);
    // By now opening + 0.1 + loop seconds have passed, which is again just past a track's end, so
    // a third start is due.
    h.Seconds(loop);
    ASSERT_EQ(MusicStarts(h.audio()).size(), 3u) << "the loop starts again when it ends";
    EXPECT_EQ(MusicStarts(h.audio())[2].clip, GameSounds::kMusicLoop);
}

TEST_F(AudioPlayersTest, WithEffectsOffNoEffectPlaysButTheMusicGoesOn) {
    // With kInited already stored, the app does not treat this as a first launch and leaves the
    // chosen settings alone; the missing "Game is Inited!" line confirms it.
    Prefs::SetInt(PrefKeys::kInited, 1);
    Prefs::SetInt(PrefKeys::kSoundState, 0);
    Prefs::SetInt(PrefKeys::kMusicState, 1);
    StartApp();
    EXPECT_FALSE(Log::Contains("Game is Inited!"));
    EXPECT_TRUE(Log::Contains("globalSoundState: False"));
    // Tries every effect id from 0 to kEffectCount - 1, so no single effect can slip past the
    // setting.
    for (int id = 0; id < GameSounds::kEffectCount; ++id) RunState().sfxPlayer->PlaySfx(id);
    EXPECT_TRUE(h.audio().Of(Kind::PlayOneShot).empty());
    ASSERT_EQ(MusicStarts(h.audio()).size(), 1u);
    EXPECT_GT(MusicStarts(h.audio())[0].volume, 0);
    EXPECT_EQ(Label("Switch-Sound"), "Off");
}

TEST_F(AudioPlayersTest, MutedMusicStillPlaysAndIsHeardFromWhereItIsOnceSwitchedOn) {
    Prefs::SetInt(PrefKeys::kInited, 1);
    Prefs::SetInt(PrefKeys::kSoundState, 1);
    Prefs::SetInt(PrefKeys::kMusicState, 0);
    StartApp();
    EXPECT_TRUE(Log::Contains("globalMusicState: 0"));
    ASSERT_EQ(MusicStarts(h.audio()).size(), 1u);
    // Muting means volume 0, not silence by stopping: the source was started once and keeps
    // running.
    EXPECT_EQ(MusicStarts(h.audio())[0].volume, 0);
    EXPECT_EQ(Label("Switch-Music"), "Off");

    h.Seconds(1);
    h.Click("Switch-Music");
    EXPECT_EQ(Prefs::GetInt(PrefKeys::kMusicState), 1);
    // Still a single start after the tap, so the track is heard from the position it reached in
    // the meantime.
    EXPECT_EQ(MusicStarts(h.audio()).size(), 1u) << "not started over";
    const std::vector<AudioCall> volumes = h.audio().Of(Kind::SetSourceVolume);
    ASSERT_FALSE(volumes.empty());
    // The last volume call is the one in force, so it must be above zero now.
    EXPECT_GT(volumes.back().volume, 0);
}

TEST_F(AudioPlayersTest, EachTapFlipsTheSwitchItsKeyAndItsLabel) {
    StartApp();
    // A first launch leaves both switches on, so three taps give off, on, off. Going through on
    // again catches a switch that flips only once.
    const int expected[] = {0, 1, 0};
    for (int state : expected) {
        h.Click("Switch-Sound");
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kSoundState), state);
        EXPECT_EQ(Label("Switch-Sound"), state ? "On" : "Off");
        EXPECT_EQ(RunState().globalSoundState, state == 1);
        EXPECT_EQ(GameObject::Find("Switch-Sound")->GetComponent<Image>()->sprite.texture,
                  state ? "glyph:🔊" : "glyph:🔇");

        h.Click("Switch-Music");
        EXPECT_EQ(Prefs::GetInt(PrefKeys::kMusicState), state);
        EXPECT_EQ(Label("Switch-Music"), state ? "On" : "Off");
        // The music switch is judged by the latest volume sent to the device, because no track is
        // started or stopped by a tap.
        const std::vector<AudioCall> volumes = h.audio().Of(Kind::SetSourceVolume);
        ASSERT_FALSE(volumes.empty());
        EXPECT_EQ(volumes.back().volume > 0, state == 1);
    }
}

// Two effects start in the same frame and a third one frame later. All three must reach the device
// in that order with no StopSource call between them.
TEST_F(AudioPlayersTest, EffectsOverlapInsteadOfCuttingEachOtherOff) {
    StartApp();
    RunState().sfxPlayer->PlaySfx(2);
    RunState().sfxPlayer->PlaySfx(13);
    h.Frames(1);
    RunState().sfxPlayer->PlaySfx(4);
    EXPECT_EQ(h.EffectsPlayed(), (std::vector<int>{2, 13, 4}));
    EXPECT_TRUE(h.audio().Of(Kind::StopSource).empty());
}

TEST_F(AudioPlayersTest, ThePlayersOutliveSceneLoads) {
    StartApp();
    // Loading another scene destroys ordinary objects, so both players still being reachable
    // afterwards shows that they are kept across loads.
    h.Load("Game");
    EXPECT_NE(GameObject::FindWithTag("MusicPlayer"), nullptr);
    EXPECT_TRUE(RunState().sfxPlayer);
    h.Frames(2);
    // The count is still one: a second start here would mean that the new scene had begun the
    // music afresh.
    EXPECT_EQ(MusicStarts(h.audio()).size(), 1u) << "the music goes on across the load";
}
