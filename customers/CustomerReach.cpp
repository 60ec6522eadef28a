/*
 * Measures how far a customer and its bubble are from the plates, a candy and a drink, and turns
 * the distances into within-reach flags. Reset collects the tagged plates, FindNearestPlate picks
 * target among them, and the delivery test measures to that target. The candy and drink tests find
 * their own object by tag and keep it between calls.
 */
#include "customers/CustomerReach.h"

#include <algorithm>

#include "common/KitchenPointer.h"
#include "common/ServingPlate.h"
#include "common/Tags.h"
#include "platform/core/GameObject.h"

namespace {
// The distance from the bubble to `thing`; the customer's own when it has no bubble.
float BubbleDistance(const Ref<GameObject>& bubble, Vector3 thing, float fromCustomer) {
    return bubble ? Vector3::Distance(bubble->transform().position(), thing) : fromCustomer;
}
}  // namespace

void CustomerReach::Reset() {
    target = nullptr;
    serverPlates.clear();
    // Plates are looked up only here, so one added to the scene later is not considered until the
    // next Reset.
    for (GameObject* plate : GameObject::FindGameObjectsWithTag(Tags::kServerPlate)) serverPlates.emplace_back(plate);
    distanceToPlates.assign(serverPlates.size(), 0.0f);
    isCloseEnoughToDelivery = false;
    isCloseEnoughToCandy = false;
    isCloseEnoughToSideRequest = false;
}

void CustomerReach::FindNearestPlate(Vector3 here) {
    if (distanceToPlates.size() != serverPlates.size()) distanceToPlates.assign(serverPlates.size(), 0.0f);
    for (size_t i = 0; i < serverPlates.size(); ++i) {
        // A plate gone from the scene can never be the nearest.
        distanceToPlates[i] =
            serverPlates[i] ? Vector3::Distance(serverPlates[i]->transform().position(), here) : 1000000.0f;
        // Repeated on each pass, but the last one settles target, once every distance is fresh.
        // With distances 3, 1 and 2 the index is 1. With no plates the loop never runs and target
        // keeps its value.
        const int nearest = static_cast<int>(findMinInArray(distanceToPlates).second);
        target = nearest >= 0 ? serverPlates[nearest] : Ref<GameObject>();
    }
}

bool CustomerReach::TargetIsReadyToServe() const {
    if (!target) return false;
    auto* plate = target->GetComponent<ServingPlate>();
    return plate && plate->IsReadyToServe();
}

// Needs a non-null target, so FindNearestPlate has to have found a plate first. Either distance is
// enough: a plate 2.0 from the customer but 0.9 from the bubble is within reach.
void CustomerReach::CheckDistanceToDelivery(Vector3 here, const Ref<GameObject>& bubble) {
    const Vector3 plate = target->transform().position();
    distanceToDelivery = Vector3::Distance(here, plate);
    frameDistanceToDelivery = BubbleDistance(bubble, plate, distanceToDelivery);
    isCloseEnoughToDelivery = distanceToDelivery < kReach || frameDistanceToDelivery < kReach;
}

bool CustomerReach::CheckDistanceToCandy(Vector3 here) {
    // The tag search runs only while no candy is held in the reference.
    if (!deliveryCandy) deliveryCandy = GameObject::FindWithTag(Tags::kDeliveryCandy);
    if (!deliveryCandy) {
        isCloseEnoughToCandy = false;
        return false;
    }
    distanceToCandy = Vector3::Distance(here, deliveryCandy->transform().position());
    isCloseEnoughToCandy = distanceToCandy < kReach;
    return true;
}

bool CustomerReach::CheckDistanceToSideRequest(Vector3 here, const Ref<GameObject>& bubble) {
    if (!deliverySideRequest) deliverySideRequest = GameObject::FindWithTag(Tags::kDeliverySideRequest);
    if (!deliverySideRequest) {
        // Cleared so that a drink that has gone does not leave the flag true from an earlier call.
        isCloseEnoughToSideRequest = false;
        return false;
    }
    const Vector3 drink = deliverySideRequest->transform().position();
    distanceToSideRequest = Vector3::Distance(here, drink);
    frameDistanceToSideRequest = BubbleDistance(bubble, drink, distanceToSideRequest);
    isCloseEnoughToSideRequest = distanceToSideRequest < kReach || frameDistanceToSideRequest < kReach;
    return true;
}

float CustomerReach::HandOverDistance(Vector3 here, const Ref<GameObject>& bubble, Vector3 thing) {
    const float fromCustomer = Vector3::Distance(here, thing);
    return std::min(fromCustomer, BubbleDistance(bubble, thing, fromCustomer));
}

// The same search the kitchen's pointer makes for its nearest station.
std::pair<float, float> CustomerReach::findMinInArray(const std::vector<float>& _array) {
    const Vector2 found = KitchenPointer::FindMinInArray(_array);
    return {found.x, found.y};
}
