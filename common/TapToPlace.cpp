#include "common/TapToPlace.h"

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/UiPointer.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Camera.h"

namespace {
enum class Phase { Free, Waiting, Aiming };

// The pointer as tap to place sees it, worked out once a frame from that
// frame's reading, so that every behaviour of the frame gets the same answers.
// It belongs to one game: every scene load starts it afresh (Reset).
struct TapHold {
    const World* world = nullptr;
    uint64_t frame = 0;
    Phase phase = Phase::Free;
    bool wasHeld = false;
    Vector2 pressPoint;       // where the press now down (or last) began
    Vector2 waitPoint;        // where the waiting item is held
    bool placed = false;      // something was put at the pointer since that press began
    Ref<GameObject> carried;  // the last thing put at the pointer
};

bool PointerHeld() { return Input::TouchCount() > 0 || Input::GetMouseButton(0); }

float WorldDistance(Vector2 a, Vector2 b) {
    const Camera* cam = Camera::main();
    if (!cam) return 0;
    return Vector3::Distance(cam->ScreenToWorldPoint({a.x, a.y, 0}), cam->ScreenToWorldPoint({b.x, b.y, 0}));
}

// The press that just ended was a tap that took something, with the setting on.
bool TapLeftSomethingInHand(const TapHold& t, Vector2 releasedAt) {
    if (!t.placed && !Session().hand.itemIsInHand()) return false;
    if (WorldDistance(t.pressPoint, releasedAt) > TapToPlace::kTapSlop) return false;
    return Prefs::GetInt(PrefKeys::kTapToPlaceState) != 0;
}

// The wait ends with the waiting item (gone by a rule of its own). An item just
// taken from a tile in a one-frame tap is put at the pointer only from the next
// frame on; until then the hand flag stands for it.
bool CarriedGone(const TapHold& t) {
    if (!t.placed) return !Session().hand.itemIsInHand();
    const GameObject* o = t.carried.Get();
    return !o || o->IsDestroyed() || !o->activeInHierarchy();
}

void Advance(TapHold& t) {
    const bool held = PointerHeld();
    const bool wentDown = held && !t.wasHeld;
    const Vector2 at = Input::MousePosition();
    switch (t.phase) {
    case Phase::Free:
        if (wentDown) {
            t.pressPoint = at;
            t.placed = false;
        }
        if (!held && t.wasHeld && TapLeftSomethingInHand(t, at)) {
            t.phase = Phase::Waiting;
            t.waitPoint = at;
        }
        break;
    case Phase::Waiting:
        // A press on a panel (pause, settings) leaves the item waiting.
        if (CarriedGone(t)) t.phase = Phase::Free;
        else if (wentDown && !UiPointer::IsOverUi(at)) t.phase = Phase::Aiming;
        break;
    case Phase::Aiming:
        if (!held) t.phase = Phase::Free;
        break;
    }
    t.wasHeld = held;
}

TapHold& ThisFrame() {
    TapHold& t = Engine::Current().State<TapHold>();
    const World& world = World::Current();
    if (t.world != &world || t.frame != world.frameCount) {
        t.world = &world;
        t.frame = world.frameCount;
        Advance(t);
    }
    return t;
}
}  // namespace

void TapToPlace::Reset() { Engine::Current().ResetState<TapHold>(); }

bool TapToPlace::Waiting() { return ThisFrame().phase == Phase::Waiting; }

bool TapToPlace::Aiming() { return ThisFrame().phase == Phase::Aiming; }

Vector2 TapToPlace::WaitPoint() { return ThisFrame().waitPoint; }

GameObject* TapToPlace::WaitingItem() {
    TapHold& t = ThisFrame();
    return t.phase == Phase::Waiting ? t.carried.Get() : nullptr;
}

void TapToPlace::Carrying(GameObject& item) {
    TapHold& t = ThisFrame();
    t.carried = &item;
    t.placed = true;
}
