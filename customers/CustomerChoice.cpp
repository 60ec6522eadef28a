#include "customers/CustomerChoice.h"

#include <vector>

#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "customers/CustomerReach.h"
#include "platform/core/GameObject.h"

bool CustomerChoice::IsWaitingFor(const CustomerController& customer, Handed what) {
    // Not while it walks in, nor once it is on its way out.
    if (!customer.isOnSeat || customer.isLeaving) return false;
    const CustomerOrder& order = customer.order;
    switch (what) {
        // A drink-only order counts its dish as in from the start.
        case Handed::Dish: return !order.mainOrderIsFulfilled;
        case Handed::Drink: return order.customerSideReq != -1 && !order.sideRequestIsFulfilled;
        case Handed::Candy: return true;
    }
    return false;
}

CustomerController* CustomerChoice::Receiver(Handed what, Vector3 letGoAt) {
    CustomerController* receiver = nullptr;
    float nearest = 0;
    for (GameObject* o : GameObject::FindGameObjectsWithTag(Tags::kCustomer)) {
        auto* customer = o->GetComponent<CustomerController>();
        if (!customer || !IsWaitingFor(*customer, what)) continue;
        // The bubble reaches for a plate or a drink, never for a candy.
        const Ref<GameObject> bubble = what == Handed::Candy ? Ref<GameObject>() : customer->order.requestBubble;
        const float distance = CustomerReach::HandOverDistance(o->transform().position(), bubble, letGoAt);
        if (!CustomerReach::IsWithinReach(distance)) continue;
        if (receiver && distance > nearest) continue;
        receiver = customer;
        nearest = distance;
    }
    return receiver;
}
