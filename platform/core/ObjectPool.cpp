/*
 * Keeps objects in reusable slots and finds them by id, name, tag or creation order. Create fills
 * a slot and enters the object in ordered_ and both indices; Free takes it out again, leaving a
 * null in ordered_ that stays until Compact runs. The indices hold raw pointers under the name and
 * tag an object was entered with, so after a change Reindex needs the old strings to find the
 * stale entries.
 */
#include "platform/core/ObjectPool.h"

#include <algorithm>

namespace {
// Generations are handed out from one counter for every pool of the process, so a
// handle kept from an earlier World (a class-wide field, say) never names an object
// of a later one. It only ever counts up; nothing resets it.
uint32_t g_lastGeneration = 0;

// Keeps the list sorted by creation even when an object enters late after a rename: with orders 2
// and 7 present, 5 lands between them. FindByName and FindByTag therefore return the oldest
// findable match.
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
    // Dropping the empty list keeps the map from growing with every name ever used.
    if (list.empty()) map.erase(it);
}

bool Findable(const GameObject* o) { return o->activeInHierarchy() && !o->IsDestroyed(); }
}  // namespace

ObjectPool::ObjectPool() {
    slots_.emplace_back();  // index 0 is the null id
}

GameObject* ObjectPool::Create(const std::string& name) {
    uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    // Taken only after slots_ has grown, since growth would leave an earlier reference dangling.
    // The objects themselves never move, because a slot holds just a pointer to one.
    Slot& slot = slots_[index];
    slot.generation = ++g_lastGeneration;
    slot.object.reset(new GameObject());
    GameObject* o = slot.object.get();
    o->id_ = {index, slot.generation};
    o->creationOrder_ = nextCreationOrder_++;
    o->name_ = name;
    ordered_.push_back(o);
    // Has to come last: indexing reads the name and the creation order set above.
    Index(o);
    return o;
}

GameObject* ObjectPool::Resolve(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& s = slots_[id.index];
    if (s.generation != id.generation || id.generation == 0) return nullptr;
    return s.object.get();
}

void ObjectPool::Free(GameObject* o) {
    Unindex(o);
    // A null instead of an erase keeps the other positions in ordered_ unchanged; the list
    // functions skip it.
    std::replace(ordered_.begin(), ordered_.end(), o, static_cast<GameObject*>(nullptr));
    dirty_ = true;
    uint32_t index = o->id_.index;
    // Cleared before the object is destroyed, so that its id already resolves to null while its
    // destructor runs.
    slots_[index].generation = 0;
    slots_[index].object.reset();
    freeSlots_.push_back(index);
    ++freedCount_;
}

void ObjectPool::Index(GameObject* o) {
    if (o->template_) return;
    InsertByCreation(byTag_[o->tag_], o);
    InsertByCreation(byName_[o->name_], o);
}

void ObjectPool::Unindex(GameObject* o) {
    EraseFrom(byTag_, o->tag_, o);
    EraseFrom(byName_, o->name_, o);
}

// The object already carries its new name and tag here; the old ones serve only to find the lists
// it must leave.
void ObjectPool::Reindex(GameObject* o, const std::string& oldName, const std::string& oldTag) {
    if (o->template_) return;
    EraseFrom(byTag_, oldTag, o);
    EraseFrom(byName_, oldName, o);
    Index(o);
}

// Unindexes the whole subtree, children included. The flag then makes Index and Reindex pass these
// objects by, so a later rename can't bring them back into the lookups.
void ObjectPool::MarkTemplate(GameObject* o) {
    Unindex(o);
    o->template_ = true;
    o->survivesSceneLoad_ = true;
    o->activeInHierarchy_ = false;
    for (Transform* child : o->transform_.children_) MarkTemplate(child->gameObject());
}

GameObject* ObjectPool::FindByName(const std::string& name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

GameObject* ObjectPool::FindByTag(const std::string& tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (Findable(o)) return o;
    return nullptr;
}

std::vector<GameObject*> ObjectPool::FindAllByTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    out.reserve(it->second.size());
    for (GameObject* o : it->second)
        if (Findable(o)) out.push_back(o);
    return out;
}

std::vector<GameObject*> ObjectPool::AllObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* o : ordered_)
        if (o && !o->template_) out.push_back(o);
    return out;
}

std::vector<GameObject*> ObjectPool::Roots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : ordered_)
        if (o && !o->template_ && !o->transform_.parent_) out.push_back(o);
    return out;
}

std::vector<GameObject*> ObjectPool::TemplateRoots() const {
    std::vector<GameObject*> out;
    for (GameObject* o : ordered_)
        if (o && o->template_ && !o->transform_.parent_) out.push_back(o);
    return out;
}

std::vector<std::string> ObjectPool::LiveNames() const {
    std::vector<std::string> names;
    for (const Slot& s : slots_)
        if (s.object) names.push_back(s.object->name());
    return names;
}

// Copies parents before children and records each original with its copy in remap. Fields wait for
// the caller, because a reference may point to a part of the tree that has no copy yet.
GameObject* ObjectPool::CopyTree(GameObject* original, Transform* parent, RefRemap& remap, ComponentPairs& pairs) {
    GameObject* o = Create(original->name_);
    o->SetTag(original->tag_);
    o->activeSelf_ = original->activeSelf_;
    o->transform_.localPosition = original->transform_.localPosition;
    o->transform_.localEulerAngles = original->transform_.localEulerAngles;
    o->transform_.localScale = original->transform_.localScale;
    // False keeps the local values just copied, so the copy sits under its new parent as the
    // original sits under its own.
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

void ObjectPool::Compact() {
    if (!dirty_) return;
    ordered_.erase(std::remove(ordered_.begin(), ordered_.end(), nullptr), ordered_.end());
    dirty_ = false;
}
