#pragma once
// A box around its object: `center` and `size` are in the object's local units
// and grow with its world scale. The box stays aligned to the world axes.
#include "platform/input/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 center;                 // local offset from the object's position
    Vector3 size = Vector3::One();  // local size

    LocalBox Box() const override { return {center, size}; }

    template <class T>
    static void Describe(T& f) {
        f.Field("center", &BoxCollider::center)
            .Field("size", &BoxCollider::size)
            .template Field<bool>("enabled", &BoxCollider::enabled);
    }
};
