#include "platform/core/World.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "platform/core/Engine.h"

namespace {
// Generations are handed out from one counter for every World of the process, so a
// handle kept from an earlier World (a class-wide field, say) never names an object
// of a later one.
uint32_t g_lastGeneration = 0;

template <class V, class T>
void InsertByCreation(V& list, T* object) {
    auto pos = std::upper_bound(list.begin(), list.end(), object,
                                [](const T* a, const T* b) { return a->creationOrder() < b->creationOrder(); });
    list.insert(pos, object);
}

template <class V, class T>
void EraseFrom(V& map, const std::string& key, T* object) {
    auto it = map.find(key);
    if (it == map.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
    if (list.empty()) map.erase(it);
}

bool Findable(const GameObject* o) { return o->activeInHierarchy() && !o->IsDestroyed(); }
}  // namespace

World::World(Engine& owner) : engine_(&owner) {
    slots_.emplace_back();  // index 0 is the null id
}

World::World() {
    slots_.emplace_back();
    if (Engine::HasCurrent()) {
        engine_ = &Engine::Current();
        previous_ = engine_->world_;
        engine_->world_ = this;
        joined_ = true;
    } else {
        ownEngine_.reset(new Engine(Engine::BorrowedWorld{}, this));
        engine_ = ownEngine_.get();
    }
}

World::~World() {
    DestroyAll();
    // An Engine of our own reports what leaked and frees it on its way out.
    ownEngine_.reset();
    FreeLeftovers();
    if (joined_) engine_->world_ = previous_;
}

void World::DestroyAll() {
    // What lives now, scene first, then templates; by id, since an OnDestroy may take
    // other objects with it. Objects made on the way are left for the leak report.
    std::vector<ObjectId> doomed;
    for (GameObject* root : Roots()) doomed.push_back(root->id());
    for (const Slot& s : slots_)
        if (s.object && !s.object->transform_.parent_) doomed.push_back(s.object->id());
    for (ObjectId id : doomed)
        if (GameObject* o = Resolve(id)) DestroyNow(o);
    CompactRoutines();
}

std::vector<std::string> World::LeftoverObjectNames() const {
    std::vector<std::string> names;
    for (const Slot& s : slots_)
        if (s.object) names.push_back(s.object->name());
    return names;
}

void World::FreeLeftovers() {
    // Each pass may make more (an OnDestroy that creates an object); a few are enough.
    for (int pass = 0; pass < 4 && !LeftoverObjectNames().empty(); ++pass) DestroyAll();
    for (RoutineRecord& r : routines_) r.dead = true;
    CompactRoutines();
}

World& World::Current() { return Engine::Current().world(); }

bool World::HasCurrent() { return Engine::HasCurrent(); }

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(const std::string& name) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& slot = slots_[index];
    slot.generation = ++g_lastGeneration;
    slot.object.reset(new GameObject());
    GameObject* o = slot.object.get();
    o->id_ = {index, slot.generation};
    o->creationOrder_ = nextCreationOrder_++;
    o->name_ = name;
    ordered_.push_back(o);
    IndexObject(o);
    return o;
}

GameObject* World::Resolve(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (s.generation != id.generation || id.generation == 0) return nullptr;
    return s.object.get();
}

void World::IndexObject(GameObject* o) {
    if (o->template_) return;
    InsertByCreation(byTag_[o->tag_], o);
    InsertByCreation(byName_[o->name_], o);
}

void World::Unindex(GameObject* o) {
    EraseFrom(byTag_, o->tag_, o);
    EraseFrom(byName_, o->name_, o);
}

void World::Reindex(GameObject* o, const std::string& oldName, const std::string& oldTag) {
    if (o->template_) return;
    EraseFrom(byTag_, oldTag, o);
    EraseFrom(byName_, oldName, o);
    IndexObject(o);
}

void World::MarkTemplate(GameObject* root) {
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    for (GameObject* o : tree) {
        Unindex(o);
        o->template_ = true;
        o->survivesSceneLoad_ = true;
        o->activeInHierarchy_ = false;
    }
}

GameObject* World::FindByName(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

GameObject* World::FindByTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

std::vector<GameObject*> World::FindAllByTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    out.reserve(it->second.size());
    for (GameObject* o : it->second)
        if (Findable(o)) out.push_back(o);
    return out;
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : ordered_)
        if (o && !o->template_) out.push_back(o);
    return out;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : ordered_)
        if (o && !o->template_ && !o->transform_.parent_) out.push_back(o);
    return out;
}

void World::OnComponentAttached(GameObject* object, Component* component) {
    if (auto* b = dynamic_cast<Behaviour*>(component)) behaviours_.push_back(b);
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
    std::vector<Transform*> children = root->transform_.children_;
    for (Transform* child : children) AwakeTree(child->gameObject());
}

void World::CollectSubtree(GameObject* root, std::vector<GameObject*>& out) {
    out.push_back(root);
    for (Transform* child : root->transform_.children_) CollectSubtree(child->gameObject(), out);
}

void World::OnActivityChanged(GameObject* root) {
    Transform* p = root->transform_.parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : !root->template_;
    std::vector<GameObject*> deactivated;
    RefreshActivity(root, parentActive, deactivated);
    // An object that leaves the scene's activity loses its timed routines.
    if (!deactivated.empty()) {
        for (RoutineRecord& r : routines_)
            for (GameObject* o : deactivated)
                if (r.host == o->id_) r.dead = true;
    }
    if (!building_) AwakeTree(root);
}

void World::RefreshActivity(GameObject* o, bool parentActive, std::vector<GameObject*>& deactivated) {
    bool now = parentActive && o->activeSelf_ && !o->template_;
    if (o->activeInHierarchy_ && !now) deactivated.push_back(o);
    o->activeInHierarchy_ = now;
    for (Transform* child : o->transform_.children_) RefreshActivity(child->gameObject(), now, deactivated);
}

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
    EndRoutinesOf(tree);
    for (GameObject* o : tree) {
        for (auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                std::replace(behaviours_.begin(), behaviours_.end(), b, static_cast<Behaviour*>(nullptr));
                behavioursDirty_ = true;
            }
        Unindex(o);
        std::replace(ordered_.begin(), ordered_.end(), o, static_cast<GameObject*>(nullptr));
    }
    // Free children before parents so no transform points at a freed object.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* o = *it;
        o->transform_.children_.clear();
        o->transform_.parent_ = nullptr;
        uint32_t index = o->id_.index;
        slots_[index].generation = 0;
        slots_[index].object.reset();
        freeSlots_.push_back(index);
    }
    behavioursDirty_ = true;
}

// ---------------------------------------------------------------- copies

GameObject* World::Copy(GameObject* original, Vector3 position, Vector3 eulerAngles, bool keepTransform) {
    if (!original) return nullptr;
    RefRemap remap;
    std::vector<std::pair<Component*, const Component*>> pairs;
    BeginBuild();
    GameObject* root = CopyTree(original, nullptr, remap, pairs);
    for (auto& [copy, source] : pairs)
        for (const FieldInfo& f : source->Type().fields) f.copy(*copy, *source, remap);
    if (keepTransform) {
        root->transform_.localPosition = original->transform_.position();
        root->transform_.localEulerAngles = {0, 0, original->transform_.worldRotationZ()};
        root->transform_.localScale = original->transform_.lossyScale();
    } else {
        root->transform_.localPosition = position;
        root->transform_.localEulerAngles = eulerAngles;
    }
    root->survivesSceneLoad_ = false;
    EndBuild();
    OnActivityChanged(root);
    return root;
}

GameObject* World::CopyTree(GameObject* original, Transform* parent, RefRemap& remap,
                            std::vector<std::pair<Component*, const Component*>>& pairs) {
    GameObject* o = CreateObject(original->name_);
    o->SetTag(original->tag_);
    o->activeSelf_ = original->activeSelf_;
    o->transform_.localPosition = original->transform_.localPosition;
    o->transform_.localEulerAngles = original->transform_.localEulerAngles;
    o->transform_.localScale = original->transform_.localScale;
    if (parent) o->transform_.SetParent(parent, false);
    remap.objects[original] = o;
    for (auto& c : original->components_) {
        Component* copy = o->AddComponentOfType(c->Type());
        copy->enabled = c->enabled;
        remap.components[c.get()] = copy;
        pairs.emplace_back(copy, c.get());
    }
    for (Transform* child : original->transform_.children_) CopyTree(child->gameObject(), &o->transform_, remap, pairs);
    return o;
}

// ---------------------------------------------------------------- frame

void World::SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

void World::SetShuffleTicks(bool on, uint32_t seed) {
    shuffle_ = on;
    shuffleRng_.seed(seed);
}

std::vector<size_t> World::PhaseOrder(size_t count) {
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    if (shuffle_) std::shuffle(order.begin(), order.end(), shuffleRng_);
    return order;
}

void World::Step(float unscaledDelta) {
    ++frameCount;
    unscaledDeltaTime = unscaledDelta;
    unscaledTime += unscaledDelta;
    deltaTime = unscaledDelta * timeScale;
    gameTime += deltaTime;

    if (onInputPhase) onInputPhase();
    RunStarts();
    RunUpdates(false);
    RunRoutines();
    RunUpdates(true);
    RunDestruction();
    CompactRoutines();
    CompactBehaviours();
    if (onSceneLoadPhase) onSceneLoadPhase();
    drawList_.screenWidth = screenWidth_;
    drawList_.screenHeight = screenHeight_;
    drawList_.items.clear();
    if (onDrawPhase) onDrawPhase(drawList_);
}

static bool Ticks(const Behaviour* b) {
    const GameObject* o = b->gameObject();
    return b->enabled && o->activeInHierarchy() && !o->IsDestroyed();
}

void World::RunStarts() {
    // Behaviours made by a Start also start this frame.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* b = behaviours_[i];
        if (b && !b->started_ && Ticks(b)) {
            b->started_ = true;
            b->Start();
        }
    }
}

void World::RunUpdates(bool late) {
    // Behaviours made during this phase wait for their Start in the next frame.
    const size_t count = behaviours_.size();
    if (!shuffle_) {
        for (size_t i = 0; i < count; ++i) {
            Behaviour* b = behaviours_[i];
            if (b && b->started_ && Ticks(b)) late ? b->LateUpdate() : b->Update();
        }
        return;
    }
    for (size_t i : PhaseOrder(count)) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && Ticks(b)) late ? b->LateUpdate() : b->Update();
    }
}

void World::StartRoutine(Behaviour* host, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    GameObject* o = host->gameObject();
    if (!o || !o->activeInHierarchy() || o->IsDestroyed()) {
        std::fprintf(stderr, "A timed routine was not started: its object '%s' is inactive or destroyed.\n",
                     o ? o->name().c_str() : "?");
        h.destroy();
        return;
    }
    routines_.push_back({h, o->id(), host, false});
    size_t index = routines_.size() - 1;
    Resume(h);
    if (routines_[index].handle && h.done()) routines_[index].dead = true;
}

void World::EndRoutinesOf(const std::vector<GameObject*>& tree) {
    for (RoutineRecord& r : routines_) {
        if (!r.handle) continue;
        bool hosted = std::any_of(tree.begin(), tree.end(), [&r](const GameObject* o) { return r.host == o->id_; });
        if (!hosted) continue;
        r.dead = true;
        // The routine that is running right now goes once it suspends.
        if (std::find(resuming_.begin(), resuming_.end(), r.handle) != resuming_.end()) continue;
        Routine::Handle h = r.handle;
        r.handle = nullptr;
        h.destroy();
    }
}

void World::Resume(Routine::Handle h) {
    resuming_.push_back(h);
    h.resume();
    resuming_.pop_back();
}

void World::StopRoutines(const Behaviour* host) {
    for (RoutineRecord& r : routines_)
        if (r.owner == host) r.dead = true;
}

size_t World::RunningRoutineCount() const {
    size_t n = 0;
    for (const RoutineRecord& r : routines_) n += r.dead ? 0 : 1;
    return n;
}

void World::RunRoutines() {
    using Wait = Routine::promise_type::Wait;
    const size_t count = routines_.size();
    std::vector<size_t> order = PhaseOrder(count);
    for (size_t i : order) {
        RoutineRecord r = routines_[i];
        if (r.dead) continue;
        const auto& p = r.handle.promise();
        if (p.suspendFrame >= frameCount) continue;
        if (p.wait == Wait::Seconds && gameTime + 1e-9 < p.wakeTime) continue;
        Resume(r.handle);
        if (routines_[i].handle && r.handle.done()) routines_[i].dead = true;
    }
}

void World::CompactRoutines() {
    auto dead = std::stable_partition(routines_.begin(), routines_.end(), [](const RoutineRecord& r) { return !r.dead; });
    std::vector<RoutineRecord> doomed(dead, routines_.end());
    routines_.erase(dead, routines_.end());
    // Destroying a coroutine runs its locals' destructors, which may touch the world.
    for (RoutineRecord& r : doomed)
        if (r.handle) r.handle.destroy();
}

void World::CompactBehaviours() {
    if (!behavioursDirty_) return;
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
    ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), nullptr), ordered_.end());
    behavioursDirty_ = false;
}

void World::RunDestruction() {
    if (pendingDestroy_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (const PendingDestroy& p : pendingDestroy_)
        (p.atGameTime <= gameTime + 1e-9 ? due : later).push_back(p);
    pendingDestroy_ = std::move(later);
    for (const PendingDestroy& p : due)
        if (GameObject* o = Resolve(p.id)) DestroyNow(o);
    behavioursDirty_ = true;
}
