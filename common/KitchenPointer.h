#pragma once
// The one pointer every carried thing in the kitchen shares: a finger on a phone
// or the mouse. Dispensers, movers and plates read it only through these
// helpers, so that they all agree on when a press may take something, what it
// hit, where a carried object goes and when it is dropped. With tap to place on,
// an item a tap took waits as if still held until the next tap (TapToPlace).
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/input/Physics.h"

class KitchenPointer {
public:
    // Depth of every carried object, in front of the counter.
    static constexpr float carriedDepth = -0.5f;
    // Tint of a target within reach, and of one that is not.
    static constexpr Color reachedTint{0.5f, 0.5f, 0.5f, 1};
    static constexpr Color plainTint{1, 1, 1, 1};

    // No touch is down and the primary button is not held, and no item waits for
    // the tap that carries it: the drop test.
    static bool IsUp();
    // The primary button is held, or an item waits where a tap left it: a carried
    // item follows the pointer.
    static bool IsHeld();
    // The screen point a pick goes through in this frame, if any: the first touch
    // while it moves, otherwise the pointer in the frame the primary went down.
    // None while an item waits or the tap that carries it is down.
    static bool PickStart(Vector2& screenPoint);
    // A ray from the main camera through the point; the first collider hit.
    static bool ScreenPick(Vector2 screenPoint, Ray& ray, RaycastHit& hitInfo);
    // Pick start and screen pick together; false when either has nothing.
    static bool TryPick(Ray& ray, RaycastHit& hitInfo);
    // The hit object carries `tag`, is named like `self` and nothing is in hand.
    static bool Accepts(const RaycastHit& hitInfo, const std::string& tag, const GameObject& self);

    // The pointer mapped into the world by the main camera (z dropped); where a
    // tap left it while an item waits.
    static Vector3 WorldPosition();
    // Where a carried object sits: the pointer lifted by offsetY, at carriedDepth.
    static Vector3 CarriedPosition(float offsetY);
    // Puts an object at CarriedPosition; no smoothing, nothing scaled by time.
    static void PlaceAtPointer(Transform& item, float offsetY);
    // The frame-tick follow of an item created in hand: placed like
    // PlaceAtPointer and shown scaleUpRatio times its resting scale.
    static void FollowInputPosition(Transform& item, float offsetY, Vector3 initialScale, float scaleUpRatio);

    // (smallest entry, its index); the first of equal entries wins. Starts from
    // (1,000,000, -1), so an empty array or one of huge entries gives index -1.
    static Vector2 FindMinInArray(const std::vector<float>& _array);
    // Refreshes one distance per candidate (to `from`) and returns the nearest
    // candidate, or null when FindMinInArray finds none.
    static GameObject* Nearest(const std::vector<Ref<GameObject>>& candidates, Vector3 from,
                               std::vector<float>& distances);

    // Tints `_target` grey while `item` is within `reach` of it (strictly), white
    // otherwise; only while something is in hand. With skipFullPlates a serving
    // plate whose queue is full is left as it is.
    static void ChangeTargetsColor(GameObject* _target, const GameObject& item, float reach,
                                   bool skipFullPlates = true);
    // Sets the main colour of an object's own renderer (nothing without one).
    static void SetColor(GameObject* object, Color color);

    static float Distance(const GameObject& a, const GameObject& b);
};
