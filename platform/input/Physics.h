#pragma once
// Ray casts against the colliders of active objects.
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

class Collider;

struct RaycastHit {
    Ref<GameObject> gameObject;
    Ref<Collider> collider;
    Vector3 point;
    float distance = 0;
};

class Physics {
public:
    // The nearest enabled collider of an active object along the ray; false on no hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);
};
