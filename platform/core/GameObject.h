#pragma once
// A scene object: a name, a tag, an active flag, a transform and components.
// Objects live in the World; code holds them through Ref<GameObject>.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/ObjectId.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeIds.h"

class GameObject {
public:
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    // Makes an empty, active object in the scene.
    static GameObject* Create(const std::string& name = "GameObject");

    const std::string& name() const { return name_; }
    void SetName(const std::string& name);
    const std::string& tag() const { return tag_; }
    void SetTag(const std::string& tag);
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every parent active; only such objects tick and are found.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Marked for destruction at the end of this frame (or later, for a delay).
    bool IsDestroyed() const { return destroyed_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    ObjectId id() const { return id_; }

    // Keeps the object (and its children) alive across scene loads.
    void DontDestroyOnLoad() { survivesSceneLoad_ = true; }
    bool SurvivesSceneLoad() const;

    template <class T>
    T* AddComponent() {
        return static_cast<T*>(Attach(ComponentRegistry::Of<T>().create(), ComponentRegistry::Of<T>()));
    }
    // The first component that is a T. Each class answers "am I a T?" once
    // (ComponentType::Is); a component that is no T costs a load and a compare.
    template <class T>
    T* GetComponent() const {
        const size_t castId = TypeIds<ComponentType>::Of<T>();
        for (const auto& c : components_) {
            Component* raw = c.get();
            if (!raw->type_->Is(castId, [raw] { return dynamic_cast<T*>(raw) != nullptr; })) continue;
            if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(raw);
            else return dynamic_cast<T*>(raw);  // an interface beside Component
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const;  // this object first, then children depth-first
    Component* AddComponentOfType(const ComponentType& type);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene searches: they skip inactive objects and objects marked for destruction.
    static GameObject* Find(const std::string& name);
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    uint64_t creationOrder() const { return creationOrder_; }
    bool IsTemplate() const { return template_; }

private:
    friend class World;
    friend class ObjectPool;
    GameObject();
    Component* Attach(std::unique_ptr<Component> c, const ComponentType& type);

    std::string name_ = "GameObject";
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool survivesSceneLoad_ = false;
    bool template_ = false;  // a loaded template: never ticks, never found, only copied
    ObjectId id_;
    uint64_t creationOrder_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

template <class T>
T* GameObject::GetComponentInChildren() const {
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>()) return t;
    return nullptr;
}

// Copies an object with its children and components (described fields only), at
// a world position and rotation. References inside the original point into the copy.
GameObject* Instantiate(GameObject* original, Vector3 position, Vector3 eulerAngles = {});
GameObject* Instantiate(GameObject* original);
// Destroys at the end of this frame, or once `delay` seconds of game time have passed.
void Destroy(GameObject* object, float delay = 0);
