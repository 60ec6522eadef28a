// The music player leans on isPlaying to chain its pieces, and the switches on
// mute; both must behave the same on every backend, so the engine decides them.
#include "platform/audio/AudioSource.h"

#include "platform/EngineComponents.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioListener.h"
#include "platform/backends/headless/RecordingAudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr float kFrame = 1 / 60.0f;
using Kind = AudioCall::Kind;

// Makes a silent clip. Only its name and length matter to these tests, and the length is the
// sample count: 0.5 seconds gives half of kSampleRate samples.
AudioClip Clip(const std::string& name, float seconds) {
    AudioClip c;
    c.name = name;
    c.samples.assign(static_cast<size_t>(seconds * AudioClip::kSampleRate), 0.0f);
    return c;
}

// A device that, like a browser before the player's first touch, cannot sound yet.
class WaitingDevice : public RecordingAudioDevice {
public:
    bool CanSound() const override { return canSound; }
    // True by default, so tests that leave it alone get a device that can sound at once.
    bool canSound = true;
};

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        InstallEngineServices(world);
        AudioBank::Register(Clip("test-opening", 0.5f));
        AudioBank::Register(Clip("test-click", 0.1f));
        Audio::SetDevice(&device);
        // Setting a device already sends it the listener's volume, so the record is emptied here
        // and the first call a test sees is its own.
        device.calls.clear();
        source = GameObject::Create("MusicPlayer")->AddComponent<AudioSource>();
    }

    void Run(float seconds) {
        // Time passes in whole frames: 0.45 seconds is 27 steps and 0.1 is 6. Rounding matters
        // because a product just under a whole number would lose a frame if truncated.
        for (int frames = static_cast<int>(std::lround(seconds * 60)); frames > 0; --frames) world.Step(kFrame);
    }

    WaitingDevice device;  // outlives the World, which stops the music on its way out
    World world;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthInUnscaledTime) {
    source->clip = {"test-opening"};
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Time::SetTimeScale(0);  // a paused game does not hold the music
    Run(0.45f);
    EXPECT_TRUE(source->isPlaying());
    // Brings the total to 33 frames, past the 30 that a clip of half a second lasts.
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());

    // A clip that runs out by itself sends no stop; the single call is the one that started it.
    ASSERT_EQ(device.calls.size(), 1u);
    const AudioCall& play = device.calls[0];
    EXPECT_EQ(play.kind, Kind::PlaySource);
    EXPECT_EQ(play.sourceId, source->SourceId());
    EXPECT_EQ(play.clip, "test-opening");
    EXPECT_FALSE(play.loop);
    EXPECT_FLOAT_EQ(play.volume, 1);
}

TEST_F(AudioSourceTest, LoopingClipPlaysUntilStopped) {
    source->clip = {"test-click"};
    source->loop = true;
    source->Play();
    // Ten times the clip's length, so without looping it would have ended long before.
    Run(1);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.calls.back().kind, Kind::StopSource);
    EXPECT_TRUE(device.calls.front().loop);
}

TEST_F(AudioSourceTest, MutedSourceKeepsPlayingAtVolumeZero) {
    source->clip = {"test-opening"};
    source->volume = 0.8f;
    source->SetMute(true);
    source->Play();
    // Muting does not hold back the play call; it goes out with volume 0, so the clip keeps its
    // place in time.
    EXPECT_FLOAT_EQ(device.calls.back().volume, 0);
    EXPECT_TRUE(source->isPlaying());

    // SetMute reaches the device at once, with no frame in between, and brings back the source's
    // own volume.
    source->SetMute(false);
    ASSERT_EQ(device.calls.back().kind, Kind::SetSourceVolume);
    EXPECT_FLOAT_EQ(device.calls.back().volume, 0.8f);

    // Game code may flip the field itself; the device hears of it by the frame's end.
    source->mute = true;
    world.Step(kFrame);
    EXPECT_EQ(device.calls.back().kind, Kind::SetSourceVolume);
    EXPECT_FLOAT_EQ(device.calls.back().volume, 0);
    size_t count = device.calls.size();
    world.Step(kFrame);
    EXPECT_EQ(device.calls.size(), count) << "no repeats while nothing changes";
}

TEST_F(AudioSourceTest, OneShotsOverlapAndFollowTheSourcesVolume) {
    source->clip = {"test-opening"};
    source->Play();
    source->volume = 0.5f;
    source->PlayOneShot(AudioClipRef{"test-click"});
    // The second argument scales the source's volume: 0.5 times 0.5 gives the 0.25 expected below.
    // The shot before it has no scale and gets 0.5.
    source->PlayOneShot(*AudioBank::Find("test-click"), 0.5f);
    source->mute = true;
    // A muted source still sends its one-shot, at volume 0, which is why three shots are counted.
    source->PlayOneShot(AudioClipRef{"test-click"});

    std::vector<AudioCall> shots = device.Of(Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_EQ(shots[0].clip, "test-click");
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(shots[2].volume, 0);
    EXPECT_TRUE(source->isPlaying()) << "one-shots do not replace the source's clip";
    EXPECT_EQ(device.Of(Kind::StopSource).size(), 0u);
}

TEST_F(AudioSourceTest, UnknownOrMissingClipPlaysNothing) {
    // The first Play has no clip set at all, the second names one that was never registered;
    // neither may reach the device.
    source->Play();
    source->clip = {"no-such-clip"};
    source->Play();
    source->PlayOneShot(AudioClipRef{"no-such-clip"});
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(AudioSourceTest, ListenerVolumeIsTheDevicesMasterVolume) {
    AudioListener::SetVolume(0);
    EXPECT_EQ(device.calls.back().kind, Kind::SetMasterVolume);
    EXPECT_FLOAT_EQ(device.calls.back().volume, 0);
    // Volumes above 1 are clamped to 1.
    AudioListener::SetVolume(3);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1);

    RecordingAudioDevice next;
    AudioListener::SetVolume(0.25f);
    Audio::SetDevice(&next);
    ASSERT_EQ(next.calls.size(), 1u);
    EXPECT_FLOAT_EQ(next.calls[0].volume, 0.25f) << "a new device starts at the listener's volume";
    // The local device is about to go out of scope, so the fixture's device is put back before the
    // World stops its sounds.
    Audio::SetDevice(&device);
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDestroyStartAndStopTheSource) {
    GameObject* player = GameObject::Create("Jingle");
    // The object is inactive while the clip and playOnAwake are set, so both are in place when
    // activation wakes the source.
    player->SetActive(false);
    AudioSource* jingle = player->AddComponent<AudioSource>();
    jingle->clip = {"test-opening"};
    jingle->playOnAwake = true;
    EXPECT_TRUE(device.calls.empty());
    player->SetActive(true);
    EXPECT_TRUE(jingle->isPlaying());
    EXPECT_NE(jingle->SourceId(), source->SourceId());

    Destroy(player);
    world.Step(kFrame);
    ASSERT_EQ(device.calls.back().kind, Kind::StopSource);
    // The first recorded call is the jingle's own start, so matching ids show that the stop was
    // meant for the same source.
    EXPECT_EQ(device.calls.back().sourceId, device.calls.front().sourceId);
}

}  // namespace

TEST_F(AudioSourceTest, BeforeTheDeviceCanSoundAClipWaitsUnmadeThenBeginsFromItsStart) {
    static int made = 0;
    // A static outlives the test, so it is reset in case the test is run repeatedly in one
    // process.
    made = 0;
    // A recipe registers only the way to make the clip; the counter shows when, and how often, it
    // is really made.
    AudioBank::RegisterRecipe("test-waiting-music", [] {
        ++made;
        return Clip("test-waiting-music", 0.5f);
    });
    device.canSound = false;
    source->clip = {"test-waiting-music"};
    source->Play();
    // Twice the clip's length passes in silence, so a clock started by Play would have run out.
    Run(1);
    EXPECT_EQ(made, 0) << "made before it could be heard";
    EXPECT_TRUE(source->isPlaying()) << "a waiting clip counts as playing, or the music player would move on";
    EXPECT_TRUE(device.Of(Kind::PlaySource).empty());

    device.canSound = true;
    // Run takes seconds, so kFrame is exactly one step, and that step is enough to make the clip
    // and start it.
    Run(kFrame);
    EXPECT_EQ(made, 1);
    ASSERT_EQ(device.Of(Kind::PlaySource).size(), 1u);
    EXPECT_EQ(device.Of(Kind::PlaySource)[0].clip, "test-waiting-music");
    // Counted from the start of the sound, 28 of the clip's 30 frames have passed at most; the 6
    // that follow take it past its end.
    Run(0.45f);
    EXPECT_TRUE(source->isPlaying()) << "its length counts from when it began, not from Play";
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());
}
