/*
 * Connects scene objects to the current World: creation, searches, copying and destruction are
 * forwarded to it, while a changed name, tag, active flag or component list is stored here first
 * and reported to it afterwards. Setters return early on an equal value, so the World hears only
 * of real changes. Calls that reach the World need a current one; only refs::Resolve checks for
 * it.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

GameObject::GameObject() : transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) { return World::Current().CreateObject(name); }

void GameObject::SetName(const std::string& name) {
    if (name == name_) return;
    // Copied before the overwrite, because Reindex needs the name the object had until now.
    std::string old = name_;
    name_ = name;
    World::Current().Reindex(this, old, tag_);
}

void GameObject::SetTag(const std::string& tag) {
    if (tag == tag_) return;
    std::string old = tag_;
    tag_ = tag;
    World::Current().Reindex(this, name_, old);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().OnActivityChanged(this);
}

bool GameObject::SurvivesSceneLoad() const {
    // The climb starts at the object itself: a child of a marked parent survives, but a marked
    // child does not save its parent.
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject()->survivesSceneLoad_) return true;
    return false;
}

Component* GameObject::AddComponentOfType(const ComponentType& type) { return Attach(type.create(), type); }

Component* GameObject::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
    Component* raw = c.get();
    // Owner and type are set before the World is told, since GetComponent reads type_ and
    // transform() dereferences owner_ unchecked.
    raw->owner_ = this;
    raw->type_ = &type;
    components_.push_back(std::move(c));
    World::Current().OnComponentAttached(this, raw);
    return raw;
}

GameObject* GameObject::Find(const std::string& name) { return World::Current().FindByName(name); }

GameObject* GameObject::FindWithTag(const std::string& tag) { return World::Current().FindByTag(tag); }

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return World::Current().FindAllByTag(tag);
}

GameObject* Instantiate(GameObject* original, Vector3 position, Vector3 eulerAngles) {
    return World::Current().Copy(original, position, eulerAngles, false);
}

GameObject* Instantiate(GameObject* original) { return World::Current().Copy(original, {}, {}, true); }

void Destroy(GameObject* object, float delay) { World::Current().RequestDestroy(object, delay); }

Transform& Component::transform() const { return owner_->transform(); }

GameObject* ObjectOf(Component* component) { return component ? component->gameObject() : nullptr; }

Component* FindComponentByType(GameObject* object, const std::type_info& type) {
    if (!object) return nullptr;
    // Compares the exact class, unlike GetComponent<T>: asked for a base class, this passes over
    // components derived from it.
    for (const auto& c : object->components())
        if (c->Type().type == std::type_index(type)) return c.get();
    return nullptr;
}

namespace refs {
GameObject* Resolve(ObjectId id) { return World::HasCurrent() ? World::Current().Resolve(id) : nullptr; }
ObjectId IdOf(const GameObject* object) { return object->id(); }
ObjectId IdOf(const Component* component) {
    // A component not yet attached has no owner and yields the null id.
    return component->gameObject() ? component->gameObject()->id() : ObjectId{};
}
}  // namespace refs
