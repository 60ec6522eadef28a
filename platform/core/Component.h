#pragma once
// Something attached to a scene object: a behaviour, a renderer, a collider...
#include <string>

#include "platform/core/Ref.h"

class GameObject;
class Transform;
struct ComponentType;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const ComponentType& Type() const { return *type_; }

    // Switched-off components get no ticks, draw nothing and are not hit by rays.
    bool enabled = true;

    // The same object's component of type T, or null.
    template <class T>
    T* GetComponent() const;

    // What is wrong with the fields a scene file gave it ("" when nothing is),
    // asked once the file is read, so that the loader names the file.
    virtual std::string FieldProblem() const { return ""; }

    // Called once when the owning object first becomes active in the scene.
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool awoken_ = false;
};

// GetComponent is defined beside GameObject; every user of a component gets it.
#include "platform/core/GameObject.h"
