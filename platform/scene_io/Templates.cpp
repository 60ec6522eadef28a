#include "platform/scene_io/Templates.h"

#include <algorithm>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/scene_io/AssetPaths.h"
#include "platform/scene_io/SceneFileError.h"
#include "platform/scene_io/SceneFileLoader.h"
#include "platform/scene_io/SceneManager.h"

namespace {
class TemplateCache;

// The current Engine's caches (one per World: a test may make one inside
// another) and the templates being built right now.
struct TemplateState {
    std::unordered_map<World*, TemplateCache*> caches;
    std::vector<std::string> loading;
};

TemplateState& State() { return Engine::Current().State<TemplateState>(); }

// The loaded templates of one World. It lives inside that World, on a hidden
// object, so it goes away with it: a later World (tests make many) never sees
// roots that belonged to an earlier one.
class TemplateCache : public Component {
public:
    ~TemplateCache() override {
        auto& caches = State().caches;
        auto it = caches.find(world);
        // Erases the entry only if it still points here, so a cache that is not the registered one
        // cannot unregister another.
        if (it != caches.end() && it->second == this) caches.erase(it);
    }
    World* world = nullptr;
    std::unordered_map<std::string, Ref<GameObject>> roots;
};

TemplateCache& CacheOf(World& world) {
    auto& caches = State().caches;
    if (auto it = caches.find(&world); it != caches.end()) return *it->second;
    GameObject* holder = world.CreateObject("TemplateCache");
    auto* cache = holder->AddComponent<TemplateCache>();
    cache->world = &world;
    world.MarkTemplate(holder);
    // The map only borrows this pointer; the cache's destructor removes the entry.
    caches[&world] = cache;
    return *cache;
}

// Keeps a name on the loading list for one scope. The destructor also runs when loading throws, so
// a failed template can be tried again. Nested loads end in reverse order, which is why pop_back
// removes the right name.
class LoadingMark {
public:
    explicit LoadingMark(const std::string& name) { State().loading.push_back(name); }
    ~LoadingMark() { State().loading.pop_back(); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
};
}  // namespace

bool Templates::IsValidName(const std::string& name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

bool Templates::Exists(const std::string& name) {
    // The name is checked first, so no path is built from an invalid one.
    return IsValidName(name) && std::filesystem::is_regular_file(AssetPaths::TemplateFile(name));
}

bool Templates::IsLoading(const std::string& name) {
    const auto& loading = State().loading;
    return std::find(loading.begin(), loading.end(), name) != loading.end();
}

GameObject* Templates::Get(const std::string& name) {
    if (!IsValidName(name))
        throw SceneFileError("Template name \"" + name +
                             "\" is not allowed: a template name has only letters, digits, '-' and '_'");
    World& world = World::Current();
    TemplateCache& cache = CacheOf(world);
    // A root that has since gone gives null here, and the template is loaded afresh.
    if (auto it = cache.roots.find(name); it != cache.roots.end())
        if (GameObject* root = it->second.Get()) return root;
    // This must follow the cache lookup and precede the load. If A needs B and B needs A, the list
    // holds A and B when A is asked for again, and this throws instead of recursing without end.
    if (IsLoading(name))
        throw SceneFileError("Template \"" + name + "\" refers back to itself while it is being loaded");
    const std::string path = AssetPaths::TemplateFile(name);
    if (!Exists(name))
        throw SceneFileError("No template \"" + name + "\": " + AssetPaths::Display(path) + " does not exist");

    LoadingMark mark(name);
    GameObject* root = SceneFileLoader::LoadTemplate(path);
    world.MarkTemplate(root);
    cache.roots[name] = Ref<GameObject>(root);
    return root;
}

// Kept in the same cache as the templates, under a key no template name can
// take, so it goes with its World.
GameObject* Templates::SceneApart(const std::string& sceneName) {
    World& world = World::Current();
    TemplateCache& cache = CacheOf(world);
    const std::string key = "scene:" + sceneName;
    if (auto it = cache.roots.find(key); it != cache.roots.end())
        if (GameObject* root = it->second.Get()) return root;
    const std::string path = SceneManager::FilePath(sceneName);
    LoadingMark mark(key);
    const std::vector<GameObject*> objects = SceneFileLoader::LoadScene(path);
    GameObject* root = world.CreateObject(sceneName);
    for (GameObject* o : objects) o->transform().SetParent(&root->transform(), false);
    world.MarkTemplate(root);
    cache.roots[key] = Ref<GameObject>(root);
    return root;
}
