// Loading scenes: every kind of field, hierarchy and flags, references that point
// forward, Awake after the whole file, and what a scene load keeps and destroys.
#include <cstdlib>

#include "platform/core/Time.h"
#include "platform/scene_io/Templates.h"
#include "tests/platform/scene_io/SceneIoTestSupport.h"

namespace scene_io_test {
namespace {

// Adds nothing of its own to SceneIoTest, which supplies the registered scenes and the trace these
// tests read. The separate name only groups them.
class SceneLoadTest : public SceneIoTest {};

TEST_F(SceneLoadTest, FieldsOfEveryKindAreFilled) {
    // LoadNow finishes before it returns, so the scene's objects can be looked up on the next line
    // without stepping a frame.
    SceneManager::LoadNow("IoFields");
    GameObject* probeObject = GameObject::Find("Probe");
    ASSERT_NE(probeObject, nullptr);
    auto* p = probeObject->GetComponent<IoProbe>();
    ASSERT_NE(p, nullptr);

    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->offset, Vector2(0.25f, -1));
    EXPECT_EQ(p->spot, Vector3(1, 2, 3));
    // The alpha is 128 / 255, about 0.502 and not 0.5, so the expected value is written as the
    // division.
    EXPECT_EQ(p->tint, Color(1, 0, 0, 128 / 255.0f));
    // The outer parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ(p->look, (Material{"Toast", Color(1, 0.8f, 0.6f), "glyph:🍞", Vector2(0.5f, 0)}));
    EXPECT_EQ(p->icon.texture, "glyph:⭐");
    EXPECT_EQ(p->clip.name, "coin");
    EXPECT_EQ(p->nothing.Get(), nullptr);

    EXPECT_EQ(p->counts, (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(p->speeds, (std::vector<float>{0.5f, 4}));
    EXPECT_EQ(p->flags, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(p->labels, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->offsets, (std::vector<Vector2>{{1, 2}}));
    EXPECT_EQ(p->spots, (std::vector<Vector3>{{0, 0, 1}, {1, 0, 0}}));
    EXPECT_EQ(p->tints, (std::vector<Color>{{0, 0, 0, 1}, {1, 1, 1, 0.5f}}));
    ASSERT_EQ(p->looks.size(), 3u);
    // The bytes 0x33, 0x66 and 0x99 are 51, 102 and 153, which divided by 255 give 0.2, 0.4 and
    // 0.6.
    EXPECT_EQ(p->looks[0], (Material{"Plain", Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f), "", {}}));
    EXPECT_EQ(p->looks[1], (Material{"", Color(0, 1, 0), "shape:circle", {}}));
    EXPECT_EQ(p->looks[2], (Material{"SharedCrust", Color(0.5f, 0.25f, 0), "glyph:🥖", {}}))
        << "names missing from the file come from the shared materials.json";
    EXPECT_EQ(p->icons, (std::vector<Sprite>{{"glyph:🍅"}, {"glyph:🥬"}}));
    EXPECT_EQ(p->clips, (std::vector<AudioClipRef>{{"chop"}, {"ding"}}));
}

TEST_F(SceneLoadTest, ReferencesReachObjectsFurtherDownTheFileComponentsAndTemplates) {
    SceneManager::LoadNow("IoFields");
    auto* p = GameObject::Find("Probe")->GetComponent<IoProbe>();
    // "Later" is inactive, so it is looked up through the probe's references only.
    GameObject* later = p->target ? p->target->gameObject() : nullptr;
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->name(), "Later");
    EXPECT_EQ(p->target->value, 5);
    ASSERT_NE(p->partner.Get(), nullptr);
    EXPECT_EQ(p->partner->name(), "Inner");
    // Comparing addresses shows that Inner hangs under this very Later, not under another object
    // of the same name.
    EXPECT_EQ(p->partner->transform().parent(), &later->transform());

    GameObject* lid = Templates::Get("IoLid");
    // A reference to a template yields the template object itself, not a copy made for the scene,
    // hence the pointer comparison.
    EXPECT_EQ(p->prefab.Get(), lid);
    ASSERT_EQ(p->partners.size(), 4u);
    EXPECT_EQ(p->partners[0].Get(), later);
    // An object may refer to itself from its own component's list.
    EXPECT_EQ(p->partners[1].Get(), p->gameObject());
    // A null entry keeps its place in the list. If it were dropped, the size would be 3 and the
    // template would move to index 2.
    EXPECT_EQ(p->partners[2].Get(), nullptr);
    EXPECT_EQ(p->partners[3].Get(), lid);
    ASSERT_EQ(p->targets.size(), 2u);
    EXPECT_EQ(p->targets[0]->value, 5);
    EXPECT_EQ(p->targets[1]->value, 6);
}

TEST_F(SceneLoadTest, ObjectKeysSetTransformTagActivityAndEnabled) {
    SceneManager::LoadNow("IoFields");
    GameObject* probe = GameObject::FindWithTag("probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->transform().localPosition, Vector3(1, 2, 3));
    EXPECT_EQ(probe->transform().localEulerAngles, Vector3(0, 0, 45));
    EXPECT_EQ(probe->transform().localScale, Vector3(2, 2, 1));

    GameObject* later = probe->GetComponent<IoProbe>()->target->gameObject();
    EXPECT_FALSE(later->activeSelf());
    EXPECT_FALSE(later->GetComponent<IoTarget>()->enabled);
    // Inner sits under an inactive parent, so it is reached through that parent's transform.
    GameObject* inner = later->transform().Find("Inner")->gameObject();
    // The two flags differ on purpose: Inner's own flag stays true, while the inactive parent
    // makes it inactive in the hierarchy. Loading must not write the parent's state into the
    // child.
    EXPECT_TRUE(inner->activeSelf());
    EXPECT_FALSE(inner->activeInHierarchy());
    EXPECT_EQ(inner->transform().localPosition, Vector3(1, 0, 0));
    EXPECT_TRUE(inner->GetComponent<IoTarget>()->enabled);
}

TEST_F(SceneLoadTest, AwakeRunsAfterTheWholeFileIsBuiltInFileOrderAndWaitsForActivation) {
    SceneManager::LoadNow("IoAwake");
    // "first" sees Child's value although Child comes later in the file.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"first:Child=42", "second:none", "child:First"}));
    Trace().clear();
    // Hidden is inactive, so it is taken by its place in the world's list. The name check below
    // stops the test if the order of objects in the file changes.
    GameObject* hidden = world.AllObjects()[1];
    ASSERT_EQ(hidden->name(), "Hidden");
    // Activation runs the Awake that was held back during the load, within this call. The trace
    // was emptied before it, so "hidden:none" must be its only entry.
    hidden->SetActive(true);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"hidden:none"}));
}

TEST_F(SceneLoadTest, ASceneLoadDestroysEverythingButKeptObjectsAndTemplates) {
    SceneManager::LoadNow("Menu");  // the fixed table: <assets>/scenes/Menu.json
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Menu");
    GameObject* survivor = GameObject::Create("Survivor");
    // Survivor is kept by a call made in code, whereas Keeper, checked after the load, is kept by
    // a key in its scene file. Both ways are covered.
    survivor->DontDestroyOnLoad();
    GameObject* doomed = GameObject::Create("Doomed");
    // The child is not marked in any way; it has to go because its parent goes.
    GameObject::Create("DoomedChild")->transform().SetParent(&doomed->transform());
    // A Ref turns false once its object is destroyed. The raw pointer doomed dangles after the
    // load and must not be used there.
    Ref<GameObject> menuRoot(GameObject::Find("MenuRoot")), doomedRef(doomed);
    GameObject* lid = Templates::Get("IoLid");
    Trace().clear();

    SceneManager::LoadNow("IoOther");

    EXPECT_EQ(SceneManager::ActiveSceneName(), "IoOther");
    EXPECT_FALSE(menuRoot);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(GameObject::Find("DoomedChild"), nullptr);
    EXPECT_EQ(GameObject::Find("Survivor"), survivor);
    ASSERT_NE(GameObject::Find("Keeper"), nullptr) << "dontDestroyOnLoad in the file keeps the object";
    EXPECT_NE(GameObject::Find("KeeperChild"), nullptr);
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
    EXPECT_EQ(Templates::Get("IoLid"), lid) << "templates are loaded once per run";
    // The old scene's OnDestroy comes before the first Awake of the new scene, so the two scenes'
    // callbacks do not mix.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"menu.OnDestroy", "other:none"}));
}

TEST_F(SceneLoadTest, LoadSceneDuringAFrameHappensAtTheEndOfThatFrame) {
    // Asks for the load in Update and looks for the new scene in LateUpdate of the same frame. Its
    // OnDestroy entry shows when the old scene is really taken down.
    struct Switcher : Behaviour {
        void Update() override {
            SceneManager::LoadScene("IoOther");
            Trace().push_back("update");
        }
        void LateUpdate() override {
            Trace().push_back(GameObject::Find("OtherRoot") ? "late:new scene" : "late:old scene");
        }
        void OnDestroy() override { Trace().push_back("switcher destroyed"); }
    };
    GameObject::Create("Switcher")->AddComponent<Switcher>();
    Step();
    // The order is the point here: both update phases finish in the old scene, then it is
    // destroyed, and only then does the new scene wake.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"update", "late:old scene", "switcher destroyed", "other:none"}));
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
    EXPECT_GT(world.gameTime, 0);
    // The load runs after the frame has advanced the clock, so the load time equals the current
    // game time and the time since the load is exactly zero.
    EXPECT_EQ(world.sceneLoadTime, world.gameTime);
    EXPECT_EQ(Time::SinceSceneLoad(), 0);

    Trace().clear();
    Step();
    // Start waits for the frame after the one in which Awake ran. A request that was still pending
    // would add another destroy and wake to this trace.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"other.Start"})) << "the request is carried out once";
}

TEST_F(SceneLoadTest, ALoadAskedForWhileTheNewSceneWakesWaitsForTheEndOfTheFrame) {
    TempAssets assets;
    SceneManager::RegisterSceneFile("IoChain", assets.Write("Chain.json", R"({"objects": [
            {"name": "Starter", "components": [{"type": "IoTracer", "label": "starter", "loadOnAwake": "IoOther"}]},
            {"name": "After", "components": [{"type": "IoTracer", "label": "after"}]}]})"));
    // Starter asks for IoOther from inside its own Awake, while this load is still under way.
    // Acting on it at once would destroy the scene before After has woken.
    SceneManager::LoadNow("IoChain");
    EXPECT_EQ(Trace(), (std::vector<std::string>{"starter:none", "after:none"})) << "the whole scene wakes first";
    EXPECT_EQ(SceneManager::ActiveSceneName(), "IoChain");
    Step();
    EXPECT_EQ(SceneManager::ActiveSceneName(), "IoOther");
    EXPECT_EQ(GameObject::Find("Starter"), nullptr);
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
}

TEST_F(SceneLoadTest, ReloadActiveSceneRebuildsItAtTheEndOfTheFrame) {
    SceneManager::LoadNow("IoOther");
    // The rebuilt scene has an object of the same name, so a lookup by name cannot tell old from
    // new. The Ref can, since it follows only the first one.
    Ref<GameObject> first(GameObject::Find("OtherRoot"));
    SceneManager::ReloadActiveScene();
    EXPECT_TRUE(first) << "nothing happens before the frame ends";
    Step();
    EXPECT_FALSE(first);
    EXPECT_NE(GameObject::Find("OtherRoot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "IoOther");
}

TEST_F(SceneLoadTest, SceneNamesAreLookedUpInTheTableAndNeverUsedAsPaths) {
    // Each entry comes near a real scene without being its registered name: a path, a file name,
    // or a different case. "menu" fails because the match is case-sensitive.
    for (const char* name : {"Nope", "../scenes/Menu", "scenes/Menu.json", "Menu.json", "menu", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SceneManager::IsKnownScene(name));
        try {
            SceneManager::LoadScene(name);
            // Reached only if no exception came; FAIL then ends the whole test, not just this
            // round of the loop.
            FAIL() << "loaded";
        } catch (const SceneFileError& e) {
            EXPECT_TRUE(Mentions(e.what(), "Unknown scene \"" + std::string(name) +
                                               "\"; known scenes: Menu, IoFields, IoAwake, IoOther"));
        }
        // LoadNow refuses the name as well, and LoadScene above refused it at the call instead of
        // waiting for the end of the frame.
        EXPECT_THROW(SceneManager::LoadNow(name), SceneFileError);
    }
    EXPECT_EQ(SceneManager::KnownScenes(), (std::vector<std::string>{"Menu", "IoFields", "IoAwake", "IoOther"}))
        << "in the order they were registered";
}

TEST_F(SceneLoadTest, ARegisteredSceneFileIsAFileOfTheScenesFolderNeverAPath) {
    // Separators of either kind and the dot names are refused, even where the path would stay
    // below the scenes folder, as with "parts/GameKitchen.json".
    for (const char* file : {"../Menu.json", "parts/GameKitchen.json", "a\\b.json", "..", ".", ""}) {
        SCOPED_TRACE(file);
        try {
            SceneManager::RegisterScene("IoSneaky", file);
            FAIL() << "registered";
        } catch (const SceneFileError& e) {
            EXPECT_TRUE(Mentions(e.what(), "Scene \"IoSneaky\" is registered with \"" + std::string(file) + "\""));
        }
        // A refused registration must leave no entry behind in the table.
        EXPECT_FALSE(SceneManager::IsKnownScene("IoSneaky"));
    }
    // A name registered again takes its new file, and keeps its place in the list.
    SceneManager::RegisterScene("IoOther", "Menu.json");
    SceneManager::LoadNow("IoOther");
    EXPECT_NE(GameObject::Find("MenuRoot"), nullptr);
    // IoOther was registered last by the fixture and is still last, so the new file replaced the
    // entry's content and not its position.
    EXPECT_EQ(SceneManager::KnownScenes().back(), "IoOther");
}

TEST(SceneTableTest, AnEngineWithoutAGameKnowsNoScene) {
    // Uses a bare World and not the fixture, so nothing is registered here. The test holds only if
    // scenes registered by earlier tests do not outlive them.
    World world;
    try {
        SceneManager::LoadNow("Menu");
        FAIL() << "loaded";
    } catch (const SceneFileError& e) {
        EXPECT_TRUE(Mentions(e.what(), "Unknown scene \"Menu\"; known scenes: none"));
    }
    EXPECT_TRUE(SceneManager::KnownScenes().empty());
}

TEST_F(SceneLoadTest, TheAssetsFolderComesFromTheOverrideThenTheEnvironmentThenTheBuild) {
    SceneManager::SetAssetsRoot("");
    const std::string built = SceneManager::AssetsRoot();
    ::setenv("BISTRO_ASSETS", "/elsewhere/assets", 1);
    // The variable was set after the root had already been read once, so the root must be worked
    // out at each call and not remembered.
    EXPECT_EQ(SceneManager::AssetsRoot(), "/elsewhere/assets");
    // The variable is still set at this point, so reading the fixture root back shows that the
    // override wins over it.
    SceneManager::SetAssetsRoot(FixtureRoot());
    EXPECT_EQ(SceneManager::AssetsRoot(), FixtureRoot());
    ::unsetenv("BISTRO_ASSETS");
    SceneManager::SetAssetsRoot("");
    EXPECT_EQ(SceneManager::AssetsRoot(), built);
}

}  // namespace
}  // namespace scene_io_test

namespace scene_io_test {
namespace {

// For scenes built from included parts and for scene files that must be refused. LoadError turns a
// refusal into its message, so a test can check the text and then look at what is left in the
// world.
class ScenePartsTest : public SceneIoTest {
protected:
    // The message of loading a fixture scene that must not load.
    static std::string LoadError(const std::string& file) {
        // RegisterSceneFile takes a full path, while RegisterScene takes a file name within the
        // scenes folder.
        SceneManager::RegisterSceneFile("IoBroken", FixtureRoot() + "/scenes/" + file);
        try {
            SceneManager::LoadNow("IoBroken");
        } catch (const SceneFileError& e) { return e.what(); }
        // Returned when nothing was thrown. It contains none of the expected texts, so the
        // caller's Mentions check fails.
        return "(it loaded)";
    }
};

TEST_F(ScenePartsTest, AnIncludedPartJoinsTheSceneAndReferencesCrossBothWays) {
    SceneManager::RegisterSceneFile("IoParts", FixtureRoot() + "/scenes/Parts.json");
    SceneManager::LoadNow("IoParts");
    EXPECT_NE(GameObject::Find("Stove"), nullptr);
    // Each entry is a tracer's label, then the object it refers to with that object's value. The
    // main scene reads 9 from Stove and the part reads 4 from Counter, so references resolve only
    // after both are built.
    EXPECT_EQ(Trace(), (std::vector<std::string>{"main:Stove=9", "part:Counter=4"}));
}

TEST_F(ScenePartsTest, APartNameIsNeverAPath) {
    EXPECT_TRUE(Mentions(LoadError("BadPart.json"), "BadPart.json: \"include\" has \"../Other\""));
}

TEST_F(ScenePartsTest, AKeyframeWithANumberRefusedElsewhereStopsTheLoadNamingFileAndObject) {
    const std::string message = LoadError("BadKeyframe.json");
    // The object is named by its path from the root. The expected text stops right after
    // stateKeys, leaving open what follows the field's name.
    EXPECT_TRUE(Mentions(message, "BadKeyframe.json: object \"Hint/Finger\", component \"Animator\", field \"stateKeys"));
    EXPECT_TRUE(Mentions(message, "\"alpha=nan\" is not KEY=NUMBERS"));
    EXPECT_EQ(GameObject::Find("Hint"), nullptr) << "no part of the scene is left";
}

// Fields that only make sense together are checked as the file is read, so the
// message names the file and no part of the scene is left behind.
TEST_F(ScenePartsTest, AnAnimatorWhoseDefaultStateIsNoneOfItsStatesStopsTheLoad) {
    const std::string message = LoadError("BadDefaultState.json");
    EXPECT_TRUE(Mentions(message, "BadDefaultState.json: object \"Hint/Finger\", component \"Animator\""));
    // The message lists the states that do exist, so the slip from "rise" to "r=se" can be seen
    // from the text alone.
    EXPECT_TRUE(Mentions(message, "defaultState \"r=se\" is not among the states (rise)"));
    EXPECT_EQ(GameObject::Find("Hint"), nullptr) << "no part of the scene is left";
}

TEST_F(ScenePartsTest, AnUnknownAudioClipNameIsATypo) {
    // The clip's name is checked during the load, so a misspelt "coin" stops it instead of leaving
    // a silent effect.
    EXPECT_TRUE(Mentions(LoadError("BadClip.json"),
                         "object \"Probe\", component \"IoProbe\", field \"clip\": no audio clip named \"coiin\""));
}

}  // namespace
}  // namespace scene_io_test
