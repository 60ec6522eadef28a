#pragma once
// Where an object is: local position, rotation (Euler degrees) and scale relative
// to its parent, and the world values derived from the chain of parents.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return &owner_; }

    Vector3 localPosition;
    Vector3 localEulerAngles;  // degrees; only z turns 2D pictures
    Vector3 localScale = Vector3::One();

    Vector3 position() const;  // world position
    void SetPosition(Vector3 world);
    Vector3 lossyScale() const;    // world scale
    float worldRotationZ() const;  // degrees
    // Sets the world scale by adjusting the local scale.
    void SetLossyScale(Vector3 world);

    Transform* parent() const { return parent_; }
    // Re-parents; with worldPositionStays the object keeps its world position.
    // A new parent from this object's own subtree is refused (and said on stderr).
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // The direct child with exactly this name, or null.
    Transform* Find(const std::string& name) const;
    const std::vector<Transform*>& children() const { return children_; }
    // True when `ancestor` is a parent of this one, or a parent of a parent, and so on.
    bool IsUnder(const Transform& ancestor) const;

private:
    friend class World;
    friend class ObjectPool;
    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};
