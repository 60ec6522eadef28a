/*
 * Gives the scene loading tests a prepared world, components to fill and a way to see what
 * happened. The SceneIoTest constructor registers the components and tags, empties the trace,
 * points the scene manager at the fixture files and installs it on the test's own World, all
 * before the test body runs. A test then loads a scene and inspects the objects, the lines that
 * IoTracer left in Trace(), or an error text through Mentions. Tests that need files of their own
 * write them with TempAssets and switch the assets root to that folder. The trace and the
 * registrations are shared by the whole process, not tied to one World.
 */
#pragma once
// Components the scene_io tests load from fixture files, and a test base with a
// fresh World whose assets folder is tests/fixtures/scene_io.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/audio/AudioBank.h"
#include "platform/core/World.h"
#include "platform/scene_io/HandlerBinding.h"
#include "platform/scene_io/SceneManager.h"
#include "platform/scene_io/SceneTags.h"

namespace scene_io_test {

// The list is a static inside an inline function, so all source files that include this header
// share it. It lasts as long as the process; the SceneIoTest constructor empties it.
inline std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

struct IoTarget : Behaviour {
    int value = 0;
    // Ties the JSON key to the member. A key that is not described, such as "valu", is reported as
    // an unknown field.
    static void Describe(FieldBuilder<IoTarget>& f) { f.Field("value", &IoTarget::value); }
};

// One field of every kind a scene can set.
struct IoProbe : Behaviour {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Vector2 offset;
    Vector3 spot;
    Color tint;
    // A scene gives either the name of a material or an object with the material's keys.
    Material look;
    Sprite icon;
    AudioClipRef clip;
    // The JSON value decides how such a reference is filled: a text is the path of an object in
    // the same file, and {"template": ...} names a template file.
    Ref<GameObject> partner;
    Ref<IoTarget> target;
    Ref<GameObject> prefab;
    Ref<GameObject> nothing;
    std::vector<int> counts;
    std::vector<float> speeds;
    // std::vector<bool> packs its elements as bits and hands out proxies, so code that fills a
    // list through a bool& does not work for this one.
    std::vector<bool> flags;
    std::vector<std::string> labels;
    std::vector<Vector2> offsets;
    std::vector<Vector3> spots;
    std::vector<Color> tints;
    std::vector<Material> looks;
    std::vector<Sprite> icons;
    std::vector<AudioClipRef> clips;
    std::vector<Ref<GameObject>> partners;
    std::vector<Ref<IoTarget>> targets;

    // A new member can be set from a scene once it has a line here. The key is also the name
    // quoted in error messages.
    static void Describe(FieldBuilder<IoProbe>& f) {
        f.Field("count", &IoProbe::count).Field("speed", &IoProbe::speed).Field("flag", &IoProbe::flag);
        f.Field("label", &IoProbe::label).Field("offset", &IoProbe::offset).Field("spot", &IoProbe::spot);
        f.Field("tint", &IoProbe::tint).Field("look", &IoProbe::look).Field("icon", &IoProbe::icon);
        f.Field("clip", &IoProbe::clip).Field("partner", &IoProbe::partner).Field("target", &IoProbe::target);
        f.Field("prefab", &IoProbe::prefab).Field("nothing", &IoProbe::nothing);
        f.Field("counts", &IoProbe::counts).Field("speeds", &IoProbe::speeds).Field("flags", &IoProbe::flags);
        f.Field("labels", &IoProbe::labels).Field("offsets", &IoProbe::offsets).Field("spots", &IoProbe::spots);
        f.Field("tints", &IoProbe::tints).Field("looks", &IoProbe::looks).Field("icons", &IoProbe::icons);
        f.Field("clips", &IoProbe::clips).Field("partners", &IoProbe::partners).Field("targets", &IoProbe::targets);
    }
};

// Writes "label:what it saw" on Awake: the name of its partner and the partner's
// IoTarget value, which shows whether the whole file was built and filled first.
struct IoTracer : Behaviour {
    std::string label;
    Ref<GameObject> partner;
    std::string loadOnAwake;  // a scene to load from Awake, as a start-up scene would
    static void Describe(FieldBuilder<IoTracer>& f) {
        f.Field("label", &IoTracer::label).Field("partner", &IoTracer::partner);
        f.Field("loadOnAwake", &IoTracer::loadOnAwake);
    }
    // Builds the text step by step: "none" without a partner, the partner's name if it has no
    // IoTarget, otherwise name and value. Label "T" with a partner "Box" whose value is 7 gives
    // "T:Box=7".
    void Awake() override {
        std::string seen = "none";
        if (GameObject* p = partner.Get()) {
            seen = p->name();
            if (auto* t = p->GetComponent<IoTarget>()) seen += "=" + std::to_string(t->value);
        }
        Trace().push_back(label + ":" + seen);
        // Comes last, so this object's line precedes whatever the nested load traces, and no
        // member is used after a load that may replace the scene.
        if (!loadOnAwake.empty()) SceneManager::LoadNow(loadOnAwake);
    }
    void Start() override { Trace().push_back(label + ".Start"); }
    void OnDestroy() override { Trace().push_back(label + ".OnDestroy"); }
};

// Stands in for the UI button: a list of handler names.
struct IoButton : Component {
    // Entries read "Class.Handler", with an optional argument after a colon.
    std::vector<std::string> onClick;
    static void Describe(FieldBuilder<IoButton>& f) { f.Field("onClick", &IoButton::onClick); }
};

struct IoHandlers : Behaviour {
    int hits = 0;
    int total = 0;
    void Hit() { ++hits; }
    void Add(int amount) { total += amount; }
    static void Describe(FieldBuilder<IoHandlers>& f) {
        // The order here is the order in which the unknown handler message lists them: "Hit, Add".
        f.Handler("Hit", &IoHandlers::Hit).Handler("Add", &IoHandlers::Add);
    }
};

inline void RegisterTestComponents() {
    // Fixture scenes name these clips; clip names are checked once the game has sounds.
    for (const char* clip : {"coin", "chop", "ding"})
        if (!AudioBank::Find(clip)) AudioBank::Register(AudioClip{clip, {0.0f}});
    // Runs again for each test in the process, so registering a name repeatedly has to be
    // harmless.
    ComponentRegistry::Register<IoTarget>("IoTarget");
    ComponentRegistry::Register<IoProbe>("IoProbe");
    ComponentRegistry::Register<IoTracer>("IoTracer");
    ComponentRegistry::Register<IoButton>("IoButton");
    ComponentRegistry::Register<IoHandlers>("IoHandlers");
    // Marks the texts in onClick as handler names, to be checked and bound instead of merely
    // stored.
    RegisterHandlerField("IoButton", "onClick");
}

inline std::string FixtureRoot() { return std::string(BISTRO_TEST_FIXTURES) + "/scene_io"; }

// Returns an AssertionResult instead of a bool so that EXPECT_TRUE prints both the message and the
// piece that was not found.
inline ::testing::AssertionResult Mentions(const std::string& message, const std::string& part) {
    if (message.find(part) != std::string::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << message << "\"\n  does not mention \"" << part << "\"";
}

// A fresh World with the scene manager installed and the fixture assets folder.
class SceneIoTest : public ::testing::Test {
protected:
    SceneIoTest() {
        RegisterTestComponents();
        // The unknown tag test expects these names in this order, "probe, crate".
        for (const char* tag : {"probe", "crate"}) SceneTags::Register(tag);
        Trace().clear();
        // Also undoes the temporary assets root that an earlier test may have set.
        SceneManager::SetAssetsRoot(FixtureRoot());
        SceneManager::Install(world);
        SceneManager::RegisterScene("Menu", "Menu.json");  // <assets>/scenes/Menu.json
        SceneManager::RegisterSceneFile("IoFields", FixtureRoot() + "/scenes/Fields.json");
        SceneManager::RegisterSceneFile("IoAwake", FixtureRoot() + "/scenes/AwakeOrder.json");
        SceneManager::RegisterSceneFile("IoOther", FixtureRoot() + "/scenes/Other.json");
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
    }

    World world;
};

// A folder of files written by a test, removed afterwards.
class TempAssets {
public:
    TempAssets() {
        // The process id keeps test programs running side by side apart, and the counter separates
        // folders within one process.
        static int counter = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("bistro-scene-io-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~TempAssets() {
        std::error_code ec;
        // The overload with an error code reports failure without throwing; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;

    std::string Write(const std::string& relative, const std::string& text) {
        std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // Binary mode keeps the byte count exact, which the size limit tests rely on. The
        // temporary stream closes at the end of this statement, so the file is complete before its
        // path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::string Root() const { return root_.string(); }

private:
    std::filesystem::path root_;
};

}  // namespace scene_io_test
