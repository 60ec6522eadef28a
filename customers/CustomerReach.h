#pragma once
// The reach tests that show, while something is carried, whether a customer is
// close enough to be served it: the nearest serving plate, a candy, a drink.
// Who takes a thing let go is CustomerChoice's to say, by the same reach.
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

class CustomerReach {
public:
    // Recomputed in the late tick while something is carried.
    bool isCloseEnoughToDelivery = false;
    bool isCloseEnoughToCandy = false;
    bool isCloseEnoughToSideRequest = false;
    Ref<GameObject> target;  // the nearest serving plate, this frame

    std::vector<Ref<GameObject>> serverPlates;
    std::vector<float> distanceToPlates;
    float distanceToDelivery = 0;
    float frameDistanceToDelivery = 0;
    float distanceToCandy = 0;
    Ref<GameObject> deliveryCandy;
    float distanceToSideRequest = 0;
    float frameDistanceToSideRequest = 0;
    Ref<GameObject> deliverySideRequest;

    // Finds the scene's serving plates; nothing is within reach.
    void Reset();
    void FindNearestPlate(Vector3 here);
    // The nearest plate is being carried to be served.
    bool TargetIsReadyToServe() const;

    // Each measures from the customer at `here` and from its bubble (when it has
    // one). The candy and drink tests return false when nothing was measured
    // (nothing of the kind is in the player's hand).
    void CheckDistanceToDelivery(Vector3 here, const Ref<GameObject>& bubble);
    bool CheckDistanceToCandy(Vector3 here);
    bool CheckDistanceToSideRequest(Vector3 here, const Ref<GameObject>& bubble);

    // How far `thing` is from a customer at `here`: from the customer itself, or
    // from its bubble when that is nearer (no bubble: the customer alone).
    static float HandOverDistance(Vector3 here, const Ref<GameObject>& bubble, Vector3 thing);
    // Closer than 1.1, never at 1.1 itself.
    static bool IsWithinReach(float distance) { return distance < kReach; }

    // Smallest value and its index (as a float); index -1 for an empty array.
    static std::pair<float, float> findMinInArray(const std::vector<float>& _array);

private:
    static constexpr float kReach = 1.1f;
};
