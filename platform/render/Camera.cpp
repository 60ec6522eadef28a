/*
 * Picks the camera in use and converts between screen pixels and world units. Cameras join an
 * engine-wide list in Awake and leave it in OnDestroy; main() falls back on that list when no
 * usable camera is tagged. Both conversions share PixelsPerUnit and undo each other.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace {
bool Usable(const Camera* c) {
    const GameObject* o = c->gameObject();
    return c->enabled && o->activeInHierarchy() && !o->IsDestroyed();
}
}  // namespace

LiveList<Camera>& Camera::List() { return Engine::Current().State<LiveList<Camera>>(); }

void Camera::Awake() { membership_.Join(List(), this); }

void Camera::OnDestroy() { membership_.Leave(); }

Camera* Camera::main() {
    World& w = World::Current();
    for (GameObject* o : w.FindAllByTag("MainCamera"))
        if (Camera* c = o->GetComponent<Camera>(); c && Usable(c)) return c;
    Camera* first = nullptr;
    for (const auto& e : List().Entries()) {
        // The list belongs to the engine, not to a world, so cameras of other worlds are passed
        // over.
        if (e.world != &w || !Usable(e.item)) continue;
        if (!first || e.item->gameObject()->creationOrder() < first->gameObject()->creationOrder()) first = e.item;
    }
    return first;
}

float Camera::PixelsPerUnit() const {
    // A size of zero would divide by zero and a negative one would mirror the picture. With size
    // 5, a screen 1800 high gives 180 pixels per unit.
    float size = orthographicSize > 0 ? orthographicSize : 1e-6f;
    return World::Current().ScreenHeight() / (2 * size);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const World& w = World::Current();
    Vector3 eye = transform().position();
    float ppu = PixelsPerUnit();
    // Screen y grows downward and world y upward, hence the minus.
    return {eye.x + (screen.x - w.ScreenWidth() / 2.0f) / ppu, eye.y - (screen.y - w.ScreenHeight() / 2.0f) / ppu,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const World& w = World::Current();
    Vector3 eye = transform().position();
    float ppu = PixelsPerUnit();
    return {w.ScreenWidth() / 2.0f + (world.x - eye.x) * ppu, w.ScreenHeight() / 2.0f - (world.y - eye.y) * ppu,
            world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return {ScreenToWorldPoint({screen.x, screen.y, 0}), {0, 0, 1}}; }
