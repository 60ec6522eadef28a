/*
 * Turns touch and mouse input into picks, drop tests and positions for carried items. A press goes
 * from PickStart to ScreenPick, which keeps its answer in an engine state slot for later callers
 * asking about the same point in that frame; Accepts then tells a caller whether the hit is its
 * own to take. PlaceAtPointer moves the carried item and reports it to TapToPlace, whose waiting
 * phase in turn keeps IsHeld true and IsUp false.
 */
#include "common/KitchenPointer.h"

#include "common/GameState.h"
#include "common/ServingPlate.h"
#include "common/Tags.h"
#include "common/TapToPlace.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/UiPointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

namespace {
constexpr float kNoCandidate = 1000000.0f;

// The answer of the frame's first pick. Every dispenser, plate and mover asks
// about the same point in the same frame; the UI walk and the ray run once.
struct PickOfFrame {
    // Null until the first pick, so a new slot matches no real world and gets filled.
    const World* world = nullptr;
    uint64_t frame = 0;
    Vector2 point;
    bool hit = false;
    bool rayMade = false;  // false when the UI took the press or there is no camera
    Ray ray;
    RaycastHit hitInfo;
};

bool SameAsked(const PickOfFrame& p, const World& world, Vector2 point) {
    return p.world == &world && p.frame == world.frameCount && p.point.x == point.x && p.point.y == point.y;
}

// A hit object that went away since the pick (taken, destroyed) is picked again.
bool StillThere(const PickOfFrame& p) {
    // A miss has no object to lose, so it stands for the rest of the frame.
    if (!p.hit) return true;
    const GameObject* o = p.hitInfo.gameObject.Get();
    return o && o->activeInHierarchy() && !o->IsDestroyed();
}

// Expects a freshly made p, because both early returns rely on hit and rayMade still being false.
void PickNow(PickOfFrame& p) {
    // A press on a panel drawn over the kitchen (the pause panel) is the panel's,
    // not the kitchen's: nothing is taken through it.
    if (UiPointer::IsOverUi(p.point)) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    p.ray = cam->ScreenPointToRay(p.point);
    p.rayMade = true;
    p.hit = Physics::Raycast(p.ray, p.hitInfo);
}
}  // namespace

// Not the plain opposite of IsHeld: a touch with the primary button reading as up makes both
// false.
bool KitchenPointer::IsUp() {
    return Input::TouchCount() == 0 && !Input::GetMouseButton(0) && !TapToPlace::Waiting();
}

bool KitchenPointer::IsHeld() { return Input::GetMouseButton(0) || TapToPlace::Waiting(); }

bool KitchenPointer::PickStart(Vector2& screenPoint) {
    // Without this, the tap that sets an item down could also pick whatever lies under it.
    if (TapToPlace::Waiting() || TapToPlace::Aiming()) return false;
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Moved) {
        screenPoint = Input::GetTouch(0).position;
        return true;
    }
    if (Input::GetMouseButtonDown(0)) {
        screenPoint = Input::MousePosition();
        return true;
    }
    return false;
}

bool KitchenPointer::ScreenPick(Vector2 screenPoint, Ray& ray, RaycastHit& hitInfo) {
    const World& world = World::Current();
    PickOfFrame& last = Engine::Current().State<PickOfFrame>();
    if (!SameAsked(last, world, screenPoint) || !StillThere(last)) {
        PickOfFrame fresh;
        fresh.world = &world;
        fresh.frame = world.frameCount;
        fresh.point = screenPoint;
        PickNow(fresh);
        // Replaced whole, so no ray or hit of an earlier pick survives in the slot.
        last = fresh;
    }
    // Without a ray or a hit the caller's variables keep their old values, so the return value
    // must be checked first.
    if (last.rayMade) ray = last.ray;
    if (last.hit) hitInfo = last.hitInfo;
    return last.hit;
}

bool KitchenPointer::TryPick(Ray& ray, RaycastHit& hitInfo) {
    Vector2 point;
    return PickStart(point) && ScreenPick(point, ray, hitInfo);
}

bool KitchenPointer::Accepts(const RaycastHit& hitInfo, const std::string& tag, const GameObject& self) {
    GameObject* hit = hitInfo.gameObject.Get();
    // All askers share one hit, so the name tells which of the objects with this tag is meant;
    // names must differ among them.
    return hit && hit->CompareTag(tag) && hit->name() == self.name() && !Session().hand.itemIsInHand();
}

Vector3 KitchenPointer::WorldPosition() {
    Camera* cam = Camera::main();
    if (!cam) return {};
    Vector2 p = TapToPlace::Waiting() ? TapToPlace::WaitPoint() : Input::MousePosition();
    Vector3 w = cam->ScreenToWorldPoint({p.x, p.y, 0});
    return {w.x, w.y, 0};
}

Vector3 KitchenPointer::CarriedPosition(float offsetY) {
    Vector3 w = WorldPosition();
    return {w.x, w.y + offsetY, carriedDepth};
}

void KitchenPointer::PlaceAtPointer(Transform& item, float offsetY) {
    item.SetPosition(CarriedPosition(offsetY));
    // TapToPlace ends a wait when this object is destroyed or inactive, so it has to know which
    // one is carried.
    TapToPlace::Carrying(*item.gameObject());
}

void KitchenPointer::FollowInputPosition(Transform& item, float offsetY, Vector3 initialScale, float scaleUpRatio) {
    PlaceAtPointer(item, offsetY);
    // Computed from the resting scale, not the current one: at ratio 1.5 repeated calls stay at
    // 1.5 instead of growing to 2.25.
    item.localScale = initialScale * scaleUpRatio;
}

Vector2 KitchenPointer::FindMinInArray(const std::vector<float>& _array) {
    float best = kNoCandidate;
    int index = -1;
    for (size_t i = 0; i < _array.size(); ++i) {
        if (_array[i] < best) {
            best = _array[i];
            index = static_cast<int>(i);
        }
    }
    // For {3, 1, 1} this is (1, 1): value 1 at index 1.
    return {best, static_cast<float>(index)};
}

GameObject* KitchenPointer::Nearest(const std::vector<Ref<GameObject>>& candidates, Vector3 from,
                                    std::vector<float>& distances) {
    // Kept as long as candidates, so an index into one is valid in the other.
    distances.resize(candidates.size());
    for (size_t i = 0; i < candidates.size(); ++i) {
        GameObject* c = candidates[i].Get();
        // A candidate that is gone can never be the nearest.
        distances[i] = c ? Vector3::Distance(c->transform().position(), from) : kNoCandidate;
    }
    int index = static_cast<int>(FindMinInArray(distances).y);
    return index < 0 ? nullptr : candidates[static_cast<size_t>(index)].Get();
}

void KitchenPointer::ChangeTargetsColor(GameObject* _target, const GameObject& item, float reach, bool skipFullPlates) {
    if (!Session().hand.itemIsInHand() || !_target) return;
    if (skipFullPlates && _target->CompareTag(Tags::kServerPlate)) {
        auto* plate = _target->GetComponent<ServingPlate>();
        if (plate && plate->IsDeliveryQueueFull()) return;
    }
    // Depth counts too: an item at z -0.5, 0.3 across from a target at z 0, is about 0.58 away.
    SetColor(_target, Distance(*_target, item) < reach ? reachedTint : plainTint);
}

void KitchenPointer::SetColor(GameObject* object, Color color) {
    if (!object) return;
    if (auto* r = object->GetComponent<Renderer>()) r->material.color = color;
}

float KitchenPointer::Distance(const GameObject& a, const GameObject& b) {
    return Vector3::Distance(a.transform().position(), b.transform().position());
}
