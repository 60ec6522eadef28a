// The reach tests that tell carriers who would receive what they carry, the
// checks of what a customer is handed, and the payment.
#include <cmath>
#include <string>

#include "common/GameState.h"
#include "common/PrefKeys.h"
#include "common/ServedDrink.h"
#include "common/ServingPlate.h"
#include "common/Tags.h"
#include "customers/CustomerController.h"
#include "customers/ProductManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/Renderer.h"
#include "presentation/SfxPlayer.h"
#include "presentation/TextMeshController.h"

namespace {
constexpr float kReach = 1.1f;

enum Sfx { kRefused = 1, kPaid = 2, kHappy = 4, kAccepted = 13 };

void PlaySfx(int id) {
    if (RunState().sfxPlayer) RunState().sfxPlayer->PlaySfx(id);
}

// Halves go to the even neighbour: 17.5 -> 18, 16.5 -> 16.
int RoundHalfToEven(float value) {
    const double down = std::floor(static_cast<double>(value));
    const double rest = static_cast<double>(value) - down;
    double rounded = rest > 0.5 ? down + 1 : rest < 0.5 ? down : (std::fmod(down, 2.0) == 0 ? down : down + 1);
    return static_cast<int>(rounded);
}
}  // namespace

void CustomerController::LateUpdate() {
    const bool tagged = gameObject()->CompareTag(Tags::kCustomer);
    if (target) {
        auto* plate = target->GetComponent<ServingPlate>();
        if (plate && plate->IsReadyToServe()) CheckDistanceToDelivery();
    }
    if (Session().canDeliverCandy && tagged) CheckDistanceToCandy();
    if (Session().canDeliverSideRequest && customerSideReq != -1 && tagged) CheckDistanceToSideRequest();
    if (sideRequestIsFulfilled && mainOrderIsFulfilled && !isLeaving) Settle();
}

void CustomerController::CheckDistanceToDelivery() {
    const Vector3 plate = target->transform().position();
    distanceToDelivery = Vector3::Distance(transform().position(), plate);
    frameDistanceToDelivery = requestBubble ? Vector3::Distance(requestBubble->transform().position(), plate)
                                            : distanceToDelivery;
    isCloseEnoughToDelivery = distanceToDelivery < kReach || frameDistanceToDelivery < kReach;
    TintBody(isCloseEnoughToDelivery);
}

void CustomerController::CheckDistanceToCandy() {
    if (!deliveryCandy) deliveryCandy = GameObject::FindWithTag(Tags::kDeliveryCandy);
    if (!deliveryCandy) {
        isCloseEnoughToCandy = false;
        return;
    }
    distanceToCandy = Vector3::Distance(transform().position(), deliveryCandy->transform().position());
    isCloseEnoughToCandy = distanceToCandy < kReach;
    TintBody(isCloseEnoughToCandy);
}

void CustomerController::CheckDistanceToSideRequest() {
    if (!deliverySideRequest) deliverySideRequest = GameObject::FindWithTag(Tags::kDeliverySideRequest);
    if (!deliverySideRequest) {
        isCloseEnoughToSideRequest = false;
        return;
    }
    const Vector3 drink = deliverySideRequest->transform().position();
    distanceToSideRequest = Vector3::Distance(transform().position(), drink);
    frameDistanceToSideRequest = requestBubble ? Vector3::Distance(requestBubble->transform().position(), drink)
                                               : distanceToSideRequest;
    isCloseEnoughToSideRequest = distanceToSideRequest < kReach || frameDistanceToSideRequest < kReach;
    TintBody(isCloseEnoughToSideRequest);
}

void CustomerController::TintBody(bool withinReach) {
    if (!customerBody) return;
    if (auto* body = customerBody->GetComponent<Renderer>())
        body->material.color = withinReach ? Color(0.5f, 0.5f, 0.5f, 1) : Color(1, 1, 1, 1);
}

void CustomerController::ReceiveOrder(const std::vector<int>& _getOrder) {
    // Same ingredients in another order are another dish.
    if (_getOrder != productIngredientsIDs) {
        OrderIsIncorrect();
        return;
    }
    OrderIsCorrect();
}

void CustomerController::OrderIsCorrect() {
    Log::Write("Order is correct.");
    if (customerSideReq == -1) {
        Settle();
        return;
    }
    if (productImage && productImage->transform().childCount() > 0)
        productImage->transform().GetChild(0)->gameObject()->SetActive(false);
    mainOrderIsFulfilled = true;
    PlaySfx(kAccepted);
}

void CustomerController::OrderIsIncorrect() {
    Log::Write("Order is not correct.");
    moodIndex = 3;
    PlaySfx(kRefused);
    StartRoutine(leave());
}

void CustomerController::ReceiveSideRequest(int _ID) {
    Log::Write(gameObject()->name() + " received a side-request, ID: " + std::to_string(_ID - 1) +
               " - Original request ID was: " + std::to_string(customerSideReq));
    if (_ID != customerSideReq + 1) {
        OrderIsIncorrect();
        return;
    }
    if (sideReq) sideReq->SetActive(false);
    PlaySfx(kAccepted);
    sideRequestIsFulfilled = true;
}

void CustomerController::ReceiveCandy() {
    Log::Write(gameObject()->name() + " received a candy!");
    PlaySfx(kAccepted);
    FillCustomerPatience();
    const int left = Prefs::GetInt(PrefKeys::kAvailableCandy) - 1;
    Prefs::SetInt(PrefKeys::kAvailableCandy, left < 0 ? 0 : left);
}

int CustomerController::DishPrice() const {
    if (isOnlyAskingForDrink || customerNeeds < 0 || customerNeeds >= static_cast<int>(availableProducts.size()) ||
        !availableProducts[customerNeeds])
        return 0;
    auto* dish = availableProducts[customerNeeds]->GetComponent<ProductManager>();
    return dish ? dish->price : 0;
}

int CustomerController::DrinkPrice() const {
    if (customerSideReq < 0 || customerSideReq >= static_cast<int>(availableSideReqs.size()) ||
        !availableSideReqs[customerSideReq])
        return 0;
    auto* drink = availableSideReqs[customerSideReq]->GetComponent<ServedDrink>();
    return drink ? drink->Price() : 0;
}

// The walk in counts against the tip; a candy refill does not raise it.
int CustomerController::Tip() const {
    const int tip = RoundHalfToEven(customerPatience - (Time::GameTime() - creationTime));
    return tip < 0 ? 0 : tip;
}

int CustomerController::ShopBonus() {
    int bonus = 0;
    if (Prefs::GetInt(PrefKeys::ShopItemKey(1)) == 1) bonus += 4;
    if (Prefs::GetInt(PrefKeys::ShopItemKey(2)) == 1) bonus += 7;
    if (Prefs::GetInt(PrefKeys::ShopItemKey(3)) == 1) bonus += 10;
    return bonus;
}

void CustomerController::Settle() {
    moodIndex = 2;
    const int tip = Tip();
    const int bonus = ShopBonus();
    const int dishPrice = DishPrice();
    const int drinkPrice = DrinkPrice();
    Log::Write("mainOrderPrice: " + std::to_string(dishPrice) + " // sideReqPrice: " + std::to_string(drinkPrice));
    const int payment = dishPrice + drinkPrice + tip + bonus;
    Log::Write("FinalMoney: " + std::to_string(dishPrice) + "/" + std::to_string(drinkPrice) + "/" +
               std::to_string(tip) + "/" + std::to_string(bonus));
    Session().totalMoneyMade += payment;

    const Vector3 here = transform().position();
    GameObject* text = money3dText ? Instantiate(money3dText.Get(), here + Vector3(0, 0, -0.8f), Vector3()) : nullptr;
    Log::Write("FinalMoney: " + std::to_string(payment));
    if (text)
        if (auto* label = text->GetComponent<TextMeshController>()) label->myText = "$" + std::to_string(payment);
    if (coinsGfx) Instantiate(coinsGfx.Get(), here + Vector3(0, -0.5f, -0.8f), Vector3());

    if (currentCustomerPatience >= customerPatience * 0.5f) StartRoutine(CreateVisuals());
    PlaySfx(kPaid);
    StartRoutine(leave());
}

Routine CustomerController::CreateVisuals() {
    co_await Seconds(0.3f);
    if (visualGfx) {
        GameObject* effect = Instantiate(visualGfx.Get(), transform().position() + Vector3(0, 2, -0.8f), Vector3());
        effect->SetName("VisualGfx");
    }
    PlaySfx(kHappy);
}
