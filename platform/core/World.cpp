/*
 * Runs the frame and the life of its objects, from waking through activity changes to destruction.
 * Step advances the clock, then passes control through input, behaviours, routines, destruction
 * and scene loading in a fixed order. Destruction has two stages: RequestDestroy queues an id with
 * a due time, and RunDestruction later hands what is due to DestroyNow, which frees the whole
 * subtree. Ids rather than pointers are kept across these stages, because an object may go before
 * its turn comes. While building_ is above zero, Awake is held back until the tree is complete.
 */
#include "platform/core/World.h"

#include <algorithm>

#include "platform/core/Engine.h"

World::World(Engine& owner) : engine_(&owner) { serial_ = owner.NextWorldSerial(); }

// A joining World takes the Engine's world_ slot and remembers the one before it, so nested Worlds
// must end in reverse order.
World::World() {
    if (Engine::HasCurrent()) {
        engine_ = &Engine::Current();
        previous_ = engine_->world_;
        engine_->world_ = this;
        joined_ = true;
    } else {
        ownEngine_.reset(new Engine(Engine::BorrowedWorld{}, this));
        engine_ = ownEngine_.get();
    }
    serial_ = engine_->NextWorldSerial();
}

World::~World() {
    DestroyAll();
    // An Engine of our own reports what leaked and frees it on its way out.
    ownEngine_.reset();
    FreeLeftovers();
    // Given back last, so that OnDestroy code run above still reaches this World through the
    // Engine.
    if (joined_) engine_->world_ = previous_;
}

World& World::Current() { return Engine::Current().world(); }

bool World::HasCurrent() { return Engine::HasCurrent(); }

// ---------------------------------------------------------------- shutdown

void World::DestroyAll() {
    // What lives now, scene first, then templates; by id, since an OnDestroy may take
    // other objects with it. Objects made on the way are left for the leak report.
    std::vector<ObjectId> doomed;
    for (GameObject* root : pool_.Roots()) doomed.push_back(root->id());
    for (GameObject* root : pool_.TemplateRoots()) doomed.push_back(root->id());
    for (ObjectId id : doomed)
        if (GameObject* o = Resolve(id)) DestroyNow(o);
    routines_.Compact();
}

void World::FreeLeftovers() {
    // Each pass may make more (an OnDestroy that creates an object); a few are enough.
    for (int pass = 0; pass < 4 && !pool_.LiveNames().empty(); ++pass) DestroyAll();
    routines_.EndAll();
}

// ---------------------------------------------------------------- objects

void World::OnComponentAttached(GameObject* object, Component* component) {
    ++hierarchyChanges_;
    if (auto* b = dynamic_cast<Behaviour*>(component)) behaviours_.Add(b);
    // While building, or on an inactive object, Awake is left to a later AwakeTree. The flag is
    // set before the call so that a nested walk cannot wake the component twice.
    if (!building_ && object->activeInHierarchy_ && !component->awoken_) {
        component->awoken_ = true;
        component->Awake();
    }
}

void World::AwakeTree(GameObject* root) {
    if (!root->activeInHierarchy_) return;
    // Components may add objects or components while they wake; walk by index.
    for (size_t i = 0; i < root->components_.size(); ++i) {
        Component* c = root->components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
    }
    // A copy, since an Awake may add or move children during the walk.
    std::vector<Transform*> children = root->transform_.children_;
    for (Transform* child : children) AwakeTree(child->gameObject());
}

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_.children_) CollectSubtree(child->gameObject(), out);
}

// The flags of the whole subtree are settled before any Awake runs, so waking code sees the final
// activity. A root without a parent counts as having an active one unless it is a template.
void World::OnActivityChanged(GameObject* root) {
    Transform* p = root->transform_.parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : !root->template_;
    std::vector<ObjectId> deactivated;
    RefreshActivity(root, parentActive, deactivated);
    // An object that leaves the scene's activity loses its timed routines.
    if (!deactivated.empty()) routines_.StopAllOn(deactivated);
    if (!building_) AwakeTree(root);
}

void World::RefreshActivity(GameObject* o, bool parentActive, std::vector<ObjectId>& deactivated) {
    bool now = parentActive && o->activeSelf_ && !o->template_;
    // Only objects that go from active to inactive are listed; one that was already inactive has
    // nothing to stop.
    if (o->activeInHierarchy_ && !now) deactivated.push_back(o->id_);
    o->activeInHierarchy_ = now;
    for (Transform* child : o->transform_.children_) RefreshActivity(child->gameObject(), now, deactivated);
}

// Without a delay the whole subtree reads as destroyed at once, though its memory stays until
// RunDestruction. With a delay of 2.5 at game time 10 it is due at 12.5 and stays unmarked until
// then, so an earlier request can still overtake it.
void World::RequestDestroy(GameObject* object, float delay) {
    if (!object || object->destroyed_) return;
    double at = gameTime + std::max(0.0f, delay);
    if (delay <= 0) {
        std::vector<GameObject*> tree;
        CollectSubtree(object, tree);
        for (GameObject* o : tree) o->destroyed_ = true;
    }
    pendingDestroy_.push_back({object->id_, at});
}

// The order matters: OnDestroy runs while the subtree is still linked and allocated, then the root
// leaves its parent, routine frames and scheduler entries go, and the memory is freed last.
// Components that never woke get no OnDestroy.
void World::DestroyNow(GameObject* object) {
    if (!object) return;
    std::vector<GameObject*> tree;
    CollectSubtree(object, tree);
    for (GameObject* o : tree) o->destroyed_ = true;
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (c->awoken_) c->OnDestroy();
    if (Transform* p = object->transform_.parent_) {
        auto& siblings = p->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &object->transform_), siblings.end());
        object->transform_.parent_ = nullptr;
    }
    // A routine's locals may still refer to its host: its frame goes while the host is here.
    std::vector<ObjectId> ids;
    for (GameObject* o : tree) ids.push_back(o->id_);
    routines_.EndAllOn(ids);
    for (GameObject* o : tree)
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours_.Remove(b);
    // Free children before parents so no transform points at a freed object.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        pool_.Free(o);
    }
}

GameObject* World::Copy(GameObject* original, Vector3 position, Vector3 eulerAngles, bool keepTransform) {
    if (!original) return nullptr;
    RefRemap remap;
    ObjectPool::ComponentPairs pairs;
    BeginBuild();
    GameObject* root = pool_.CopyTree(original, nullptr, remap, pairs);
    // Fields are copied only after the whole tree exists, so remap already knows each copy when
    // references are translated.
    for (auto& [copy, source] : pairs)
        for (const FieldInfo& f : source->Type().fields) f.copy(*copy, *source, remap);
    if (keepTransform) {
        // The copy is made without a parent, so the original's world values become its local ones.
        // Only the z rotation carries over.
        root->transform_.localPosition = original->transform_.position();
        root->transform_.localEulerAngles = {0, 0, original->transform_.worldRotationZ()};
        root->transform_.localScale = original->transform_.lossyScale();
    } else {
        root->transform_.localPosition = position;
        root->transform_.localEulerAngles = eulerAngles;
    }
    root->survivesSceneLoad_ = false;
    // Must come before OnActivityChanged, which wakes the tree only when no build is open; inside
    // an outer build the copy stays asleep.
    EndBuild();
    OnActivityChanged(root);
    return root;
}

// ---------------------------------------------------------------- frame

void World::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void World::Step(float unscaledDelta) {
    Advance(unscaledDelta);
    if (onInputPhase) onInputPhase();
    behaviours_.RunStarts();
    behaviours_.RunUpdates(false);
    routines_.Run();
    behaviours_.RunUpdates(true);
    RunDestruction();
    routines_.Compact();
    behaviours_.Compact();
    pool_.Compact();
    if (onSceneLoadPhase) onSceneLoadPhase();
    drawListStale_ = true;
}

FrameDue World::NextDue() const {
    FrameDue due = routines_.NextWake();
    if (due.nextFrame) return due;
    // Routine wakes and delayed destruction share scaled time, so the earlier wins: a wake at 12
    // and a destruction at 11.5 give 11.5. Behaviour ticks are kept apart in unscaled time.
    for (const PendingDestroy& p : pendingDestroy_) due.gameTime = std::min(due.gameTime, p.atGameTime);
    due.unscaledTime = behaviours_.NextTickDue();
    due.nextFrame = due.unscaledTime <= Behaviour::kEveryFrame;
    return due;
}

void World::PassQuietFrames(int count, float unscaledDelta) {
    // Repeated small additions can round differently from one large one, so the clock takes the
    // same steps as in played frames.
    for (int i = 0; i < count; ++i) Advance(unscaledDelta);
}

const DrawList& World::LastDrawList() const {
    if (!drawListStale_) return drawList_;
    // Cleared before the hook runs, so a read from inside the hook returns the list instead of
    // recursing.
    drawListStale_ = false;
    drawList_.screenWidth = screenWidth_;
    drawList_.screenHeight = screenHeight_;
    if (onDrawPhase) onDrawPhase(drawList_);
    else drawList_.items.clear();
    return drawList_;
}

void World::RunDestruction() {
    if (pendingDestroy_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (const PendingDestroy& p : pendingDestroy_) (p.atGameTime <= gameTime + 1e-9 ? due : later).push_back(p);
    // Replaced before anything is destroyed, so a request made by an OnDestroy lands in the new
    // list and waits for the next Step. An object queued twice, or already gone with its parent,
    // no longer resolves and is skipped.
    pendingDestroy_ = std::move(later);
    for (const PendingDestroy& p : due)
        if (GameObject* o = Resolve(p.id)) DestroyNow(o);
}
