#pragma once
// The reach tests that tell carriers whether a customer is close enough to be
// served what they carry: the nearest serving plate, a candy, a drink.
// Carriers hand over to the last customer (tag order) whose flag is set.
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
    // The same test against `plate` in the frame it is let go, so that a plate is
    // handed over from where it is released, never on a flag left standing by an
    // earlier carry (the late tick only tests while the nearest plate is carried).
    void CheckDistanceToReleased(Vector3 here, const Ref<GameObject>& bubble, const GameObject& plate);
    bool CheckDistanceToCandy(Vector3 here);
    bool CheckDistanceToSideRequest(Vector3 here, const Ref<GameObject>& bubble);

    // Smallest value and its index (as a float); index -1 for an empty array.
    static std::pair<float, float> findMinInArray(const std::vector<float>& _array);

private:
    void MeasureDelivery(Vector3 here, const Ref<GameObject>& bubble, Vector3 plate);
};
