#pragma once
// Something a ray can hit: an axis-aligned box in the world. Colliders list
// themselves when their object first becomes active and leave the list when it is
// destroyed; Physics::Raycast tests only that list.
#include "platform/core/Component.h"
#include "platform/core/LiveList.h"
#include "platform/core/Math.h"

struct Bounds {
    Vector3 min, max;  // world units
};

// A box in an object's local units: its centre offset and its size.
struct LocalBox {
    Vector3 center;
    Vector3 size = Vector3::One();
};

class Collider : public Component {
public:
    // The box in local units; the world box is it grown by the object's world
    // scale and moved to its world position. Rotation is not taken into account.
    virtual LocalBox Box() const = 0;
    Bounds WorldBounds() const;

    void Awake() override;
    void OnDestroy() override;

    static const LiveList<Collider>& Listed() { return List(); }

private:
    static LiveList<Collider>& List();
    LiveListMembership<Collider> membership_;
};
