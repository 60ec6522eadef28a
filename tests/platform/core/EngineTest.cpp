// The Engine: one run's state, made fresh by each Engine and gone with it, so
// nothing one run did (a paused volume, a store, a fixture scene) reaches the next.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/EngineComponents.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioListener.h"
#include "platform/backends/headless/RecordingAudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene_io/SceneManager.h"
#include "tests/platform/scene_io/SceneIoTestSupport.h"

namespace {

using namespace scene_io_test;

// Writes its life into a shared list, to show when a slot is made and destroyed.
struct Diary {
    // Null in a fresh slot, so one that dies before a test gives it a list writes nothing.
    std::vector<std::string>* entries = nullptr;
    std::string name;
    ~Diary() {
        if (entries) entries->push_back(name + " gone");
    }
};
struct OtherDiary : Diary {};

// On its way out, reads a slot: the World goes while the slots are still there.
struct ReadsDiaryOnDestroy : Component {
    // Uses entries without a null check, so a test must set the list before the World goes.
    void OnDestroy() override {
        Diary& d = Engine::Current().State<Diary>();
        d.entries->push_back("object gone, diary " + d.name);
    }
};

// The list lives outside the block because the Engine's end writes to it. The object's line must
// come first, with the diary's name still readable: that shows the World going before the slots.
TEST(EngineTest, AStateIsMadeOnFirstUseAndGoesWithTheEngineAfterItsWorld) {
    std::vector<std::string> entries;
    {
        Engine engine;
        Diary& d = engine.State<Diary>();
        EXPECT_EQ(d.entries, nullptr) << "made fresh";
        d.entries = &entries;
        d.name = "first";
        EXPECT_EQ(&engine.State<Diary>(), &d) << "the same one on every later use";
        engine.State<OtherDiary>().entries = &entries;
        engine.State<OtherDiary>().name = "other";
        GameObject::Create("Reader")->AddComponent<ReadsDiaryOnDestroy>();
    }
    // Slots go in the reverse order of their making.
    EXPECT_EQ(entries, (std::vector<std::string>{"object gone, diary first", "other gone", "first gone"}));
}

TEST(EngineTest, ResetStateDestroysTheOldOneAndHandsOutAFreshOne) {
    std::vector<std::string> entries;
    Engine engine;
    engine.State<Diary>().entries = &entries;
    engine.State<Diary>().name = "old";
    // The old Diary is destroyed inside this call, so a reference taken from State earlier would
    // dangle. The fresh one has no list and adds nothing when the Engine ends.
    Diary& fresh = engine.ResetState<Diary>();
    EXPECT_EQ(entries, (std::vector<std::string>{"old gone"}));
    EXPECT_EQ(fresh.entries, nullptr);
    EXPECT_EQ(&engine.State<Diary>(), &fresh);
}

// Each pass checks first and makes its mess after, so the first pass proves the defaults and the
// second proves that nothing of the first survived.
TEST(EngineTest, ANewEngineStartsFromTheDefaultsWhateverTheLastOneWasLeftWith) {
    const std::string fixture = FixtureRoot() + "/scenes/Other.json";
    // The store and the device are declared outside the loop so that they outlive both Engines,
    // which are given only their addresses.
    MemoryPrefStore store;
    RecordingAudioDevice device;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        std::unique_ptr<Engine> engine = StartEngine();
        EXPECT_EQ(AudioListener::Volume(), 1.0f);
        EXPECT_NE(&Prefs::Store(), &store);
        EXPECT_FALSE(Prefs::HasKey("EngineTest-money"));
        EXPECT_NE(&Audio::Device(), &device);
        EXPECT_FALSE(SceneManager::IsKnownScene("EngineTestOther"));
        EXPECT_EQ(SceneManager::ActiveSceneName(), "");
        EXPECT_TRUE(Log::Lines().empty());
        // What a run may leave behind.
        Prefs::SetInt("EngineTest-money", 5);
        // Comes after SetInt, so the money went to the Engine's default store and not to this one;
        // the next pass's HasKey asks a default store again.
        Prefs::Use(&store);
        Audio::SetDevice(&device);
        AudioListener::SetVolume(0);
        SceneManager::SetAssetsRoot(FixtureRoot());
        SceneManager::RegisterSceneFile("EngineTestOther", fixture);
        Log::Write("EngineTest line");
    }
    EXPECT_FALSE(Engine::HasCurrent());
}

TEST(EngineTest, TheBootSetsUpScreenSeedStoreDeviceAndScenes) {
    MemoryPrefStore store;
    RecordingAudioDevice device;
    Boot boot;
    boot.screenWidth = 640;
    boot.screenHeight = 480;
    boot.seed = 77;
    boot.prefs = &store;
    boot.audio = &device;
    boot.sceneFiles = {{"EngineTestOther", FixtureRoot() + "/scenes/Other.json"}};
    std::vector<int> drawn;
    {
        std::unique_ptr<Engine> engine = StartEngine(boot);
        EXPECT_EQ(engine->world().ScreenWidth(), 640);
        EXPECT_EQ(engine->world().ScreenHeight(), 480);
        EXPECT_EQ(&Prefs::Store(), &store);
        EXPECT_EQ(&Audio::Device(), &device);
        EXPECT_TRUE(SceneManager::IsKnownScene("EngineTestOther"));
        for (int i = 0; i < 5; ++i) drawn.push_back(Random::Range(0, 1000000));
    }
    // A second Engine, seeded by hand with the same 77, must give the same five numbers. That
    // holds only if the boot draws none after seeding.
    Engine seeded;
    Random::Seed(77);
    for (int d : drawn) EXPECT_EQ(Random::Range(0, 1000000), d) << "the Boot's seed replays";
}

// An Engine becomes the current one when made, and its end restores the one before with its state
// untouched. The block makes the inner one go first.
TEST(EngineTest, AnEngineMadeInsideAnotherHandsBackTheOuterOneWhenItGoes) {
    Engine outer;
    Prefs::SetInt("EngineTest-outer", 1);
    {
        Engine inner;
        EXPECT_EQ(&Engine::Current(), &inner);
        EXPECT_FALSE(Prefs::HasKey("EngineTest-outer"));
    }
    EXPECT_EQ(&Engine::Current(), &outer);
    EXPECT_TRUE(Prefs::HasKey("EngineTest-outer"));
}

// With no Engine current, a World makes one and takes it along when it goes. With one current, it
// stands in as that Engine's world while it lives, and then the earlier world returns.
TEST(EngineTest, AWorldMadeOnItsOwnJoinsTheCurrentEngineOrBringsItsOwn) {
    {
        World alone;
        ASSERT_TRUE(Engine::HasCurrent());
        EXPECT_EQ(&Engine::Current().world(), &alone);
    }
    EXPECT_FALSE(Engine::HasCurrent()) << "its Engine went with it";

    Engine engine;
    World& own = engine.world();
    {
        World nested;
        EXPECT_EQ(&engine.world(), &nested);
        EXPECT_EQ(&Engine::Current(), &engine);
    }
    EXPECT_EQ(&engine.world(), &own);
}

// What tells Worlds apart and counts renames belongs to an Engine, so no run
// starts with what an earlier one counted.
TEST(EngineTest, RenamesAndWorldNumbersAreKeptByTheEngineNotTheProcess) {
    {
        Engine earlier;
        GameObject::Create("Plate")->SetName("Plate-1");
        EXPECT_EQ(earlier.world().Renames(), 1u);
    }
    Engine engine;
    World& own = engine.world();
    EXPECT_EQ(own.Renames(), 0u);
    GameObject* plate = GameObject::Create("Plate");
    plate->SetName("Plate");
    plate->SetTag("serverPlate");
    EXPECT_EQ(own.Renames(), 0u) << "neither the same name again nor a tag is a rename";
    plate->SetName("Plate-2");
    EXPECT_EQ(own.Renames(), 1u);

    // An optional builds both Worlds in the same storage, so they share an address. A mark that
    // told Worlds apart by address alone would take the second for the first.
    std::optional<World> nested;
    nested.emplace();
    const World::HierarchyMark first = nested->Hierarchy();
    EXPECT_EQ(nested->Renames(), 0u) << "each World counts its own";
    nested.reset();
    nested.emplace();
    EXPECT_FALSE(nested->Hierarchy() == first) << "a World made where the last one stood is another World";
    EXPECT_FALSE(nested->Hierarchy() == own.Hierarchy());
}

TEST(EngineTest, TheLogKeepsItsLastLinesAndStreamsEveryOne) {
    Engine engine;
    size_t streamed = 0;
    std::string lastStreamed;
    Log::SetSink([&](const std::string& line) {
        ++streamed;
        lastStreamed = line;
    });
    const size_t total = LogTail::kKeptLines * 3 + 17;
    for (size_t i = 0; i < total; ++i) Log::Write("line " + std::to_string(i));
    EXPECT_EQ(streamed, total);
    EXPECT_EQ(lastStreamed, "line " + std::to_string(total - 1));
    EXPECT_EQ(Log::Written(), total);
    const auto& kept = Log::Lines();
    ASSERT_LE(kept.size(), LogTail::kKeptLines);
    ASSERT_GE(kept.size(), LogTail::kKeptLines - 1000) << "a long tail is kept, not a handful";
    // The kept lines are the last ones, in order, with none missing.
    for (size_t i = 0; i < kept.size(); ++i) ASSERT_EQ(kept[i], "line " + std::to_string(total - kept.size() + i)) << i;
    EXPECT_TRUE(Log::Contains("line " + std::to_string(total - 1)));
    EXPECT_FALSE(Log::Contains("line 5"));
}

// Makes an object as it goes: nothing will ever destroy that one.
struct LeavesAnOrphan : Component {
    void OnDestroy() override { GameObject::Create("Orphan"); }
};

#ifndef NDEBUG
// The capture must open before the Engine is made and be read after the block, since the report is
// written as the Engine goes.
TEST(EngineTest, ShutdownReportsOnlyWhatOutlivesTheScene) {
    for (bool leak : {false, true}) {
        SCOPED_TRACE(leak);
        testing::internal::CaptureStderr();
        {
            Engine engine;
            // Root and Child exist in both passes, and Leaky joins them in the second. The count
            // of 1 shows that only the orphan is reported, not the objects destroyed with the
            // scene.
            GameObject* root = GameObject::Create("Root");
            GameObject::Create("Child")->transform().SetParent(&root->transform(), false);
            if (leak) GameObject::Create("Leaky")->AddComponent<LeavesAnOrphan>();
            engine.world().Step(1.0f / 60);
        }
        std::string report = testing::internal::GetCapturedStderr();
        if (!leak) {
            EXPECT_EQ(report, "") << "a scene destroyed at shutdown is no leak";
        } else {
            EXPECT_NE(report.find("1 object(s)"), std::string::npos) << report;
            EXPECT_NE(report.find("'Orphan'"), std::string::npos) << report;
        }
    }
}
#endif

class SceneLoadListenerTest : public SceneIoTest {};

TEST_F(SceneLoadListenerTest, HearsEachLoadBetweenTheOldSceneGoingAndTheNewOneBeingBuilt) {
    std::vector<std::string> heard;
    Engine::Current().AddSceneLoadListener([&heard](const std::string& scene) {
        heard.push_back(scene);
        // Goes into the same trace the scene's components write to, so the two can be put in order
        // below.
        Trace().push_back("listener:" + scene);
        EXPECT_EQ(GameObject::Find("First"), nullptr) << "the old scene is gone";
        EXPECT_EQ(GameObject::Find("OtherRoot"), nullptr) << "the new one is not built yet";
    });
    SceneManager::LoadNow("IoAwake");
    SceneManager::LoadNow("IoOther");
    EXPECT_EQ(heard, (std::vector<std::string>{"IoAwake", "IoOther"}));
    // Gives the place of the first such entry. A missing one would give the trace's length and
    // pass for "later", so the check inside fails the test by itself.
    auto at = [](const std::string& entry) {
        auto it = std::find(Trace().begin(), Trace().end(), entry);
        EXPECT_NE(it, Trace().end()) << entry;
        return it - Trace().begin();
    };
    EXPECT_LT(at("first.OnDestroy"), at("listener:IoOther"));
    EXPECT_LT(at("listener:IoOther"), at("other:none"));
    EXPECT_LT(at("listener:IoAwake"), at("first:Child=42"));
}

}  // namespace
