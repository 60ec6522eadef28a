#pragma once
// Everything alive in one run of the game: the object pool with its tag and name
// indices, the behaviours and their frame ticks, the timed routines, pending
// destruction and the clock. It belongs to an Engine, and the Engine's World is
// the one the static helpers of GameObject, Time and friends talk to. A World made
// on its own (a test's, a benchmark's) joins the current Engine as its World
// until it goes, or brings an Engine of its own when there is none.
//
// A frame (Step):
//   1. input: the backend's pointer readings, then UI buttons
//   2. Start for behaviours that have not started
//   3. every Update
//   4. timed routines whose wait is over
//   5. every LateUpdate
//   6. destruction requested this frame, and delayed destruction that is due
//   7. a requested scene load
//   8. the draw list
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/PointerFrame.h"
#include "platform/render/DrawList.h"

class Engine;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // ---- objects
    GameObject* CreateObject(const std::string& name);
    GameObject* Resolve(ObjectId id) const;
    void RequestDestroy(GameObject* object, float delay);
    // Destroys at once, children included; used by scene loads and at shutdown.
    void DestroyNow(GameObject* object);
    GameObject* Copy(GameObject* original, Vector3 position, Vector3 eulerAngles, bool keepTransform);
    // Runs Awake on every component of the subtree that is active and not yet awake.
    void AwakeTree(GameObject* root);
    // While loading or copying, Awake waits until the whole tree is built.
    void BeginBuild() { ++building_; }
    void EndBuild() { --building_; }
    bool IsBuilding() const { return building_ > 0; }
    void MarkTemplate(GameObject* root);

    GameObject* FindByName(const std::string& name) const;
    GameObject* FindByTag(const std::string& tag) const;
    std::vector<GameObject*> FindAllByTag(const std::string& tag) const;
    // Every live, non-template object in creation order (including inactive ones).
    std::vector<GameObject*> AllObjects() const;
    // Objects without a parent, in creation order.
    std::vector<GameObject*> Roots() const;

    // ---- frame
    void SetPointer(const PointerFrame& frame) { pointer_ = frame; }
    const PointerFrame& Pointer() const { return pointer_; }
    // One whole frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    const DrawList& LastDrawList() const { return drawList_; }
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetShuffleTicks(bool on, uint32_t seed);

    // ---- routines
    void StartRoutine(Behaviour* host, Routine routine);
    void StopRoutines(const Behaviour* host);
    size_t RunningRoutineCount() const;

    // ---- clock (read through Time)
    double gameTime = 0, sceneLoadTime = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1;
    int targetFrameRate = 60;
    uint64_t frameCount = 0;

    // ---- hooks filled by other engine services
    std::function<void()> onInputPhase;       // UI buttons
    std::function<void()> onSceneLoadPhase;   // scene manager
    std::function<void(DrawList&)> onDrawPhase;

    // ---- shutdown (the Engine's)
    // Destroys every object, the scene's and the templates.
    void DestroyAll();
    // Names of the objects still alive (made while the scene was being destroyed).
    std::vector<std::string> LeftoverObjectNames() const;
    // Destroys those too, and every routine frame still held.
    void FreeLeftovers();

    // Called by GameObject when names, tags or activity change.
    void Reindex(GameObject* object, const std::string& oldName, const std::string& oldTag);
    void OnActivityChanged(GameObject* root);
    void OnComponentAttached(GameObject* object, Component* component);

private:
    friend class Engine;
    explicit World(Engine& owner);

    struct Slot {
        std::unique_ptr<GameObject> object;
        uint32_t generation = 0;  // 0 while the slot is free
    };
    struct RoutineRecord {
        Routine::Handle handle;
        ObjectId host;
        const Behaviour* owner;
        bool dead;
    };
    struct PendingDestroy {
        ObjectId id;
        double atGameTime;
    };

    void RunStarts();
    void RunUpdates(bool late);
    void RunRoutines();
    void RunDestruction();
    void CompactRoutines();
    void EndRoutinesOf(const std::vector<GameObject*>& tree);
    void Resume(Routine::Handle h);
    void CompactBehaviours();
    std::vector<size_t> PhaseOrder(size_t count);
    void Unindex(GameObject* object);
    void IndexObject(GameObject* object);
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    void RefreshActivity(GameObject* object, bool parentActive, std::vector<GameObject*>& deactivated);
    GameObject* CopyTree(GameObject* original, Transform* parent, RefRemap& remap,
                         std::vector<std::pair<Component*, const Component*>>& pairs);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<GameObject*> ordered_;  // creation order, may hold nulls until compaction
    std::unordered_map<std::string, std::vector<GameObject*>> byTag_, byName_;
    std::vector<Behaviour*> behaviours_;  // creation order, nulls until compaction
    std::vector<RoutineRecord> routines_;  // a record's handle is null once its frame is gone
    std::vector<Routine::Handle> resuming_;  // frames running right now, innermost last
    std::vector<PendingDestroy> pendingDestroy_;
    uint64_t nextCreationOrder_ = 1;
    int building_ = 0;
    bool behavioursDirty_ = false;

    PointerFrame pointer_;
    DrawList drawList_;
    int screenWidth_ = 1080, screenHeight_ = 1800;
    bool shuffle_ = false;
    std::mt19937 shuffleRng_;
    Engine* engine_ = nullptr;
    World* previous_ = nullptr;  // the Engine's World before this one joined it
    bool joined_ = false;
    std::unique_ptr<Engine> ownEngine_;  // last: it goes first, while the pool is still here
};
