/*
 * Keeps the table of scene names and files and swaps the live scene for another one. LoadScene
 * only notes a request, which the world's load phase picks up through RunPendingLoad; LoadNow does
 * the swap at once: old roots destroyed, the file built, then the new trees awakened. The table,
 * the active name and the pending request live in the current Engine's SceneState, so each Engine
 * has its own. Install must run before requests are picked up, since it sets the hook.
 */
#include "platform/scene_io/SceneManager.h"

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/scene_io/AssetPaths.h"
#include "platform/scene_io/HandlerBinding.h"
#include "platform/scene_io/SceneFileLoader.h"

namespace {
// Where a scene's file is: a file name under the assets' scenes/ (found at load
// time, so it follows the assets root), or a whole path for a file kept elsewhere.
struct SceneEntry {
    std::string file;
    bool underAssets = true;
};

struct SceneTable {
    std::vector<std::string> names;                    // in the order they were registered
    std::unordered_map<std::string, SceneEntry> files;  // by scene name
};

// The scene manager's state in the current Engine.
struct SceneState {
    SceneTable table;
    std::string active;
    // Holds one request, so a later LoadScene replaces an earlier one.
    std::optional<std::string> pending;
    bool loading = false;
};

SceneState& State() { return Engine::Current().State<SceneState>(); }
SceneTable& Table() { return State().table; }

std::string FileOf(const std::string& name) {
    auto it = Table().files.find(name);
    if (it == Table().files.end()) {
        std::string known;
        for (const std::string& n : Table().names) known += (known.empty() ? "" : ", ") + n;
        throw SceneFileError("Unknown scene \"" + name + "\"; known scenes: " + (known.empty() ? "none" : known));
    }
    return it->second.underAssets ? AssetPaths::SceneFile(it->second.file) : it->second.file;
}

void AddToTable(const std::string& name, SceneEntry file) {
    SceneTable& t = Table();
    // Registering a name again replaces its file but keeps its place in the order.
    if (!t.files.count(name)) t.names.push_back(name);
    t.files[name] = std::move(file);
}

void RunPendingLoad() {
    SceneState& s = State();
    if (!s.pending) return;
    // Copied out because LoadNow takes a reference and resets `pending` while still using the
    // name. Clearing first also keeps a failed load from being retried.
    std::string name = *s.pending;
    s.pending.reset();
    SceneManager::LoadNow(name);
}

void DestroyOldScene(World& world) {
    // By id: an OnDestroy may take other objects with it.
    std::vector<ObjectId> doomed;
    for (GameObject* root : world.Roots())
        if (!root->SurvivesSceneLoad() && !root->IsTemplate()) doomed.push_back(root->id());
    for (ObjectId id : doomed)
        if (GameObject* root = world.Resolve(id)) world.DestroyNow(root);
}

class LoadingFlag {
public:
    LoadingFlag() : loading_(State().loading) { loading_ = true; }
    ~LoadingFlag() { loading_ = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;

private:
    bool& loading_;
};
}  // namespace

void SceneManager::Install(World& world) {
    // Registered scenes stay in the table; only the active name and the request are dropped.
    State().active.clear();
    State().pending.reset();
    world.onSceneLoadPhase = RunPendingLoad;
    InstallButtonHandlers();
}

void SceneManager::LoadScene(const std::string& name) {
    // Called for its throw: an unknown name fails at the caller, not later in the load phase.
    FileOf(name);
    State().pending = name;
}

void SceneManager::LoadNow(const std::string& name) {
    // Looked up before anything is destroyed, so an unknown name leaves the old scene standing.
    const std::string path = FileOf(name);
    SceneState& s = State();
    // A load asked for while the new scene wakes up waits for the end of the frame.
    if (s.loading) {
        s.pending = name;
        return;
    }
    LoadingFlag flag;
    // Dropped before the old scene goes, so a request made by an OnDestroy or Awake during this
    // load survives it.
    s.pending.reset();
    World& world = World::Current();
    DestroyOldScene(world);
    world.sceneLoadTime = world.gameTime;
    // Stays empty if the file fails to load, and ReloadActiveScene then throws.
    s.active.clear();
    Engine::Current().NotifySceneLoad(name);
    std::vector<GameObject*> roots = SceneFileLoader::LoadScene(path);
    s.active = name;
    // Held by id because one root's Awake may destroy another. The active name is already set, so
    // Awake sees the new scene.
    std::vector<ObjectId> ids;
    for (GameObject* root : roots) ids.push_back(root->id());
    for (ObjectId id : ids)
        if (GameObject* root = world.Resolve(id)) world.AwakeTree(root);
}

void SceneManager::ReloadActiveScene() {
    if (State().active.empty()) throw SceneFileError("There is no active scene to reload");
    LoadScene(State().active);
}

const std::string& SceneManager::ActiveSceneName() { return State().active; }

std::string SceneManager::FilePath(const std::string& name) { return FileOf(name); }

bool SceneManager::IsKnownScene(const std::string& name) { return Table().files.count(name) > 0; }

std::vector<std::string> SceneManager::KnownScenes() { return Table().names; }

void SceneManager::RegisterScene(const std::string& name, const std::string& fileName) {
    // Refuses anything that could leave the scenes folder, such as "../Kitchen"; RegisterSceneFile
    // takes whole paths.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string::npos || fileName == "." || fileName == "..")
        throw SceneFileError("Scene \"" + name + "\" is registered with \"" + fileName +
                             "\", which is not the name of a file in the scenes folder");
    AddToTable(name, {fileName, true});
}

void SceneManager::RegisterSceneFile(const std::string& name, const std::string& path) { AddToTable(name, {path, false}); }

void SceneManager::SetAssetsRoot(const std::string& path) { AssetPaths::SetRoot(path); }

std::string SceneManager::AssetsRoot() { return AssetPaths::Root(); }
