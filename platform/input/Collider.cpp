#include "platform/input/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/input/WorldPlacement.h"

LiveList<Collider>& Collider::List() {
    static LiveList<Collider> list;
    return list;
}

Collider::~Collider() {
    if (listed_) List().Remove(this);
}

void Collider::Awake() {
    if (listed_) return;
    listed_ = true;
    List().Add(this);
}

void Collider::OnDestroy() {
    if (!listed_) return;
    listed_ = false;
    List().Remove(this);
}

Bounds Collider::WorldBounds() const { return BoundsOf(Box(), PlacementOf(transform())); }
