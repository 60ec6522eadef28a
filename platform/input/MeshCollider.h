#pragma once
// The bounds of the quad a Renderer draws for its object: 1 x 1 x 0.1 local
// units centred on the object, grown by its world scale.
#include "platform/input/Collider.h"

class MeshCollider : public Collider {
public:
    LocalBox Box() const override { return {{}, {1, 1, 0.1f}}; }

    template <class T>
    static void Describe(T& f) {
        f.template Field<bool>("enabled", &MeshCollider::enabled);
    }
};
