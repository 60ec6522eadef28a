#pragma once
// Everything alive in one run of the game, and the frame that moves it. A World
// composes the object pool, the behaviour and routine schedulers and the clock,
// and keeps what spans them: waking objects up, activity, destruction.
//
// It belongs to an Engine, and the Engine's World is the one the static helpers
// of GameObject, Time and friends talk to. A World made on its own (a test's, a
// benchmark's) joins the current Engine as its World until it goes, or brings an
// Engine of its own when there is none.
//
// A frame (Step):
//   1. input: the backend's pointer readings, then UI buttons
//   2. Start for behaviours that have not started
//   3. every Update
//   4. timed routines whose wait is over
//   5. every LateUpdate
//   6. destruction requested this frame, and delayed destruction that is due
//   7. a requested scene load
//   8. the draw list goes stale; it is built when someone reads it (a window
//      presenting the frame, a screenshot, a test), at most once per frame
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/BehaviourScheduler.h"
#include "platform/core/Clock.h"
#include "platform/core/DrawList.h"
#include "platform/core/FrameDue.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/core/PointerFrame.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/TickOrder.h"
#include "platform/core/Time.h"

class Engine;

// The clock's fields (gameTime, timeScale, frameCount...) are read as the World's.
class World : public Clock {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent();

    // ---- objects
    GameObject* CreateObject(const std::string& name) { return pool_.Create(name); }
    GameObject* Resolve(ObjectId id) const { return pool_.Resolve(id); }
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
    void MarkTemplate(GameObject* root) { pool_.MarkTemplate(root); }

    GameObject* FindByName(const std::string& name) const { return pool_.FindByName(name); }
    GameObject* FindByTag(const std::string& tag) const { return pool_.FindByTag(tag); }
    std::vector<GameObject*> FindAllByTag(const std::string& tag) const { return pool_.FindAllByTag(tag); }
    // Every live, non-template object in creation order (including inactive ones).
    std::vector<GameObject*> AllObjects() const { return pool_.AllObjects(); }
    // Objects without a parent, in creation order.
    std::vector<GameObject*> Roots() const { return pool_.Roots(); }
    // Where the hierarchy stands: it moves on whenever an object is made or freed,
    // moves to another parent or gains a component, and tells this World from every
    // other of its Engine (one made at the same address included). A view of which
    // objects hold which components, kept from an earlier frame, is still whole
    // while the mark stands (components are never taken off).
    struct HierarchyMark {
        uint64_t world = 0, changes = 0;
        bool operator==(const HierarchyMark&) const = default;
    };
    HierarchyMark Hierarchy() const { return {serial_, pool_.CreatedCount() + pool_.FreedCount() + hierarchyChanges_}; }
    // Called by Transform when an object moves to another parent.
    void NoteHierarchyChange() { ++hierarchyChanges_; }
    // How many times an object of this World has been given a new name: views that
    // keep names (the draw list) need not compare them again while it stands.
    uint64_t Renames() const { return renames_; }

    // ---- frame
    void SetPointer(const PointerFrame& frame) { pointer_ = frame; }
    const PointerFrame& Pointer() const { return pointer_; }
    // One whole frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    // What this frame shows, built on first read after a Step (a headless run that
    // never reads it never builds it). Empty before the first Step.
    const DrawList& LastDrawList() const;
    void SetScreenSize(int width, int height);
    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetShuffleTicks(bool on, uint32_t seed) { tickOrder_.SetShuffle(on, seed); }
    // When the next frame is needed if no input comes (FrameDue): behaviours that
    // tick or start, routines that wake, delayed destruction. Read between frames.
    FrameDue NextDue() const;
    // `count` frames of `unscaledDelta` seconds in which nothing was due and no
    // input came (FrameDue::QuietFramesAhead): they would only have moved the
    // clock, so only the clock moves, frame by frame as a Step would move it.
    void PassQuietFrames(int count, float unscaledDelta);

    // ---- routines
    void StartRoutine(Behaviour* host, Routine routine) { routines_.Start(host, std::move(routine)); }
    void StopRoutines(const Behaviour* host) { routines_.StopAllOf(host); }
    size_t RunningRoutineCount() const { return routines_.RunningCount(); }
    std::vector<ObjectId> RunningRoutineHosts() const { return routines_.RunningHosts(); }

    // ---- hooks filled by other engine services
    std::function<void()> onInputPhase;      // UI buttons
    std::function<void()> onSceneLoadPhase;  // scene manager
    // Brings the list up to date with the scene; it holds the previous frame's
    // items, so an unchanged scene changes nothing in it.
    std::function<void(DrawList&)> onDrawPhase;

    // ---- shutdown (the Engine's)
    // Destroys every object there is now, the scene's and the templates.
    void DestroyAll();
    // Names of the objects still alive (made while the scene was being destroyed).
    std::vector<std::string> LeftoverObjectNames() const { return pool_.LiveNames(); }
    // Destroys those too, and every routine frame still held.
    void FreeLeftovers();

    // Called by GameObject when names, tags or activity change.
    void Reindex(GameObject* object, const std::string& oldName, const std::string& oldTag) {
        if (oldName != object->name()) ++renames_;
        pool_.Reindex(object, oldName, oldTag);
    }
    void OnActivityChanged(GameObject* root);
    void OnComponentAttached(GameObject* object, Component* component);

private:
    friend class Engine;
    explicit World(Engine& owner);

    struct PendingDestroy {
        ObjectId id;
        double atGameTime;
    };

    void RunDestruction();
    void CollectSubtree(GameObject* root, std::vector<GameObject*>& out);
    void RefreshActivity(GameObject* object, bool parentActive, std::vector<ObjectId>& deactivated);

    ObjectPool pool_;
    TickOrder tickOrder_;
    BehaviourScheduler behaviours_{tickOrder_};
    RoutineScheduler routines_{*this, tickOrder_};
    std::vector<PendingDestroy> pendingDestroy_;
    int building_ = 0;

    PointerFrame pointer_;
    // A view of the scene kept up to date on demand, hence mutable.
    mutable DrawList drawList_;
    mutable bool drawListStale_ = false;
    int screenWidth_ = 1080, screenHeight_ = 1800;

    Engine* engine_ = nullptr;
    World* previous_ = nullptr;  // the Engine's World before this one joined it
    bool joined_ = false;
    uint64_t hierarchyChanges_ = 0;  // re-parentings and components added
    uint64_t serial_ = 0;   // this World's number in its Engine (Engine::NextWorldSerial)
    uint64_t renames_ = 0;  // objects renamed
    std::unique_ptr<Engine> ownEngine_;  // last: it goes first, while the pool is still here
};
