#include "platform/scene_io/SceneManager.h"

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/World.h"
#include "platform/scene_io/AssetPaths.h"
#include "platform/scene_io/HandlerBinding.h"
#include "platform/scene_io/SceneFileLoader.h"

namespace {
struct SceneTable {
    std::vector<std::string> names;  // in the order messages list them
    std::unordered_map<std::string, std::string> files;  // "" for assets/scenes/<name>.json
};

SceneTable& Table() {
    static SceneTable table = [] {
        SceneTable t;
        for (const char* name : {"Init", "Menu", "LevelSelection", "Shop", "BuyCoinPack", "Game"}) {
            t.names.push_back(name);
            t.files[name] = "";
        }
        return t;
    }();
    return table;
}

std::string g_active;
std::optional<std::string> g_pending;
bool g_loading = false;

std::vector<std::function<void()>>& LoadListeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

std::string FileOf(const std::string& name) {
    auto it = Table().files.find(name);
    if (it == Table().files.end()) {
        std::string known;
        for (const std::string& n : Table().names) known += (known.empty() ? "" : ", ") + n;
        throw SceneFileError("Unknown scene \"" + name + "\"; known scenes: " + known);
    }
    return it->second.empty() ? AssetPaths::SceneFile(name) : it->second;
}

void RunPendingLoad() {
    if (!g_pending) return;
    std::string name = *g_pending;
    g_pending.reset();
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
    LoadingFlag() { g_loading = true; }
    ~LoadingFlag() { g_loading = false; }
    LoadingFlag(const LoadingFlag&) = delete;
    LoadingFlag& operator=(const LoadingFlag&) = delete;
};
}  // namespace

void SceneManager::Install(World& world) {
    g_active.clear();
    g_pending.reset();
    world.onSceneLoadPhase = RunPendingLoad;
    InstallButtonHandlers();
}

void SceneManager::LoadScene(const std::string& name) {
    FileOf(name);
    g_pending = name;
}

void SceneManager::LoadNow(const std::string& name) {
    const std::string path = FileOf(name);
    // A load asked for while the new scene wakes up waits for the end of the frame.
    if (g_loading) {
        g_pending = name;
        return;
    }
    LoadingFlag flag;
    g_pending.reset();
    World& world = World::Current();
    DestroyOldScene(world);
    for (const auto& listener : LoadListeners()) listener();
    world.sceneLoadTime = world.gameTime;
    g_active.clear();
    std::vector<GameObject*> roots = SceneFileLoader::LoadScene(path);
    g_active = name;
    std::vector<ObjectId> ids;
    for (GameObject* root : roots) ids.push_back(root->id());
    for (ObjectId id : ids)
        if (GameObject* root = world.Resolve(id)) world.AwakeTree(root);
}

void SceneManager::ReloadActiveScene() {
    if (g_active.empty()) throw SceneFileError("There is no active scene to reload");
    LoadScene(g_active);
}

const std::string& SceneManager::ActiveSceneName() { return g_active; }

bool SceneManager::IsKnownScene(const std::string& name) { return Table().files.count(name) > 0; }

void SceneManager::RegisterSceneFile(const std::string& name, const std::string& path) {
    SceneTable& t = Table();
    if (!t.files.count(name)) t.names.push_back(name);
    t.files[name] = path;
}

void SceneManager::AddSceneLoadListener(std::function<void()> listener) {
    LoadListeners().push_back(std::move(listener));
}

void SceneManager::SetAssetsRoot(const std::string& path) { AssetPaths::SetRoot(path); }

std::string SceneManager::AssetsRoot() { return AssetPaths::Root(); }
