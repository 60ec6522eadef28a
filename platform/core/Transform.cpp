/*
 * Derives world values by walking up the parents on each call, with nothing cached, so a change to
 * a parent shows at once in its children. The setters turn a world value back into a local one.
 * SetParent keeps parent_ and the parent's children_ in step and then tells the World.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/ObjectPath.h"
#include "platform/core/World.h"

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::position() const {
    if (!parent_) return localPosition;
    Vector3 scaled = localPosition.Scaled(parent_->lossyScale());
    return parent_->position() + RotateZ(scaled, parent_->worldRotationZ());
}

// Undoes position() in reverse order: offset, rotation, then scale. Under a parent at (10, 0),
// turned 90 degrees and scaled by 2, the world point (10, 4) gives the offset (0, 4), turned back
// (4, 0), and local (2, 0).
void Transform::SetPosition(Vector3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vector3 rel = RotateZ(world - parent_->position(), -parent_->worldRotationZ());
    Vector3 s = parent_->lossyScale();
    // On an axis where the parent's scale is 0 no local value can reach the target, so 0 stands in
    // for a division by zero.
    localPosition = {s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0, s.z != 0 ? rel.z / s.z : 0};
}

Vector3 Transform::lossyScale() const { return parent_ ? localScale.Scaled(parent_->lossyScale()) : localScale; }

void Transform::SetLossyScale(Vector3 world) {
    Vector3 p = parent_ ? parent_->lossyScale() : Vector3::One();
    localScale = {p.x != 0 ? world.x / p.x : 0, p.y != 0 ? world.y / p.y : 0, p.z != 0 ? world.z / p.z : 0};
}

float Transform::worldRotationZ() const {
    return parent_ ? parent_->worldRotationZ() + localEulerAngles.z : localEulerAngles.z;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsUnder(*this)) {
        // A loop of parents would make every walk up the tree endless.
        std::fprintf(stderr, "SetParent: %s stays where it is: %s is one of its own descendants\n",
                     ObjectPath(owner_).c_str(), ObjectPath(newParent->owner_).c_str());
        return;
    }
    // Measured before parent_ changes, since all three depend on the old chain of parents.
    Vector3 worldPos = position();
    Vector3 worldScale = lossyScale();
    float worldRot = worldRotationZ();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    // The object becomes the last child of its new parent; a null parent makes it a root.
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetLossyScale(worldScale);
        // A world rotation of 90 under a parent turned 30 becomes a local 60.
        localEulerAngles.z = worldRot - (parent_ ? parent_->worldRotationZ() : 0);
    }
    World& w = World::Current();
    w.NoteHierarchyChange();
    // Told even when the world position is not kept, as the new parents may differ in activity.
    w.OnActivityChanged(&owner_);
}

bool Transform::IsUnder(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(const std::string& name) const {
    for (Transform* c : children_)
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}
