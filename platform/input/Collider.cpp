#include "platform/input/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/input/BoxBounds.h"

LiveList<Collider>& Collider::List() {
    static LiveList<Collider> list;
    return list;
}

void Collider::Awake() { membership_.Join(List(), this); }

void Collider::OnDestroy() { membership_.Leave(); }

Bounds Collider::WorldBounds() const { return BoundsOf(Box(), PlacementOf(transform())); }
