#include "platform/input/Physics.h"

#include <cmath>
#include <limits>

#include "platform/core/World.h"
#include "platform/input/BoxBounds.h"
#include "platform/input/Collider.h"

namespace {
// The distance along the (unit) ray at which it enters the box. A ray that starts
// inside a box does not hit it, so a pick from inside a backdrop goes on through.
struct Slab {
    float origin, inverse;  // inverse of the direction; unused when parallel
    bool parallel;
};

inline bool Clip(const Slab& s, float lo, float hi, float& enter, float& exit) {
    if (s.parallel) return s.origin >= lo && s.origin <= hi;
    float t0 = (lo - s.origin) * s.inverse, t1 = (hi - s.origin) * s.inverse;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    return enter <= exit;
}

inline bool Enters(const Slab (&slabs)[3], const Bounds& b, float& distance) {
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    if (!Clip(slabs[0], b.min.x, b.max.x, enter, exit) || !Clip(slabs[1], b.min.y, b.max.y, enter, exit) ||
        !Clip(slabs[2], b.min.z, b.max.z, enter, exit) || enter < 0)
        return false;
    distance = enter;
    return true;
}

Slab SlabOf(float origin, float direction) { return {origin, direction != 0 ? 1 / direction : 0, direction == 0}; }
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
    float length = ray.direction.Magnitude();
    if (length == 0) return false;
    Vector3 dir = ray.direction * (1 / length);
    const Slab slabs[3] = {SlabOf(ray.origin.x, dir.x), SlabOf(ray.origin.y, dir.y), SlabOf(ray.origin.z, dir.z)};
    const World* world = &World::Current();
    Collider* best = nullptr;
    float bestDistance = maxDistance;
    for (const auto& e : Collider::Listed().Entries()) {
        Collider* c = e.item;
        if (e.world != world || !c->enabled) continue;
        const GameObject* o = c->gameObject();
        if (!o->activeInHierarchy() || o->IsDestroyed()) continue;
        float d;
        if (!Enters(slabs, BoundsOf(c->Box(), PlacementOf(o->transform())), d) || d > bestDistance) continue;
        // Equal distances go to the later-made object, which draws over the earlier.
        if (best && d == bestDistance && o->creationOrder() < best->gameObject()->creationOrder()) continue;
        best = c;
        bestDistance = d;
    }
    if (!best) return false;
    hit.collider = Ref<Collider>(best);
    hit.gameObject = Ref<GameObject>(best->gameObject());
    hit.distance = bestDistance;
    hit.point = ray.origin + dir * bestDistance;
    return true;
}
