#include "customers/CustomerController.h"

#include "common/Tags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

// The files beside this one hold the rest of the class: CustomerOrder.cpp (what
// the customer wants and its bubble), CustomerMovement.cpp (walk, patience, mood,
// leaving) and CustomerPayment.cpp (reach tests, what it is handed, payment).

void CustomerController::Describe(FieldBuilder<CustomerController>& f) {
    f.Field("customerPatience", &CustomerController::customerPatience)
        .Field("customerNeeds", &CustomerController::customerNeeds)
        .Field("customerSidereqNeeds", &CustomerController::customerSidereqNeeds)
        .Field("customerMoveSpeed", &CustomerController::customerMoveSpeed)
        .Field("askingSideRequestChance", &CustomerController::askingSideRequestChance)
        .Field("sideReqWithNoMainOrderChance", &CustomerController::sideReqWithNoMainOrderChance)
        .Field("positionDummy", &CustomerController::positionDummy)
        .Field("customerMoods", &CustomerController::customerMoods)
        .Field("customerBody", &CustomerController::customerBody)
        .Field("availableProducts", &CustomerController::availableProducts)
        .Field("availableSideReqs", &CustomerController::availableSideReqs)
        .Field("requestBubble", &CustomerController::requestBubble)
        .Field("money3dText", &CustomerController::money3dText)
        .Field("patienceBarMain", &CustomerController::patienceBarMain)
        .Field("patienceBarFgPivot", &CustomerController::patienceBarFgPivot)
        .Field("patienceBarBody", &CustomerController::patienceBarBody)
        .Field("availablePatienceBarColors", &CustomerController::availablePatienceBarColors)
        .Field("visualGfx", &CustomerController::visualGfx)
        .Field("coinsGfx", &CustomerController::coinsGfx)
        .Field("clientOffsetY", &CustomerController::clientOffsetY)
        .Field("ySineDivision", &CustomerController::ySineDivision)
        .Field("tutorialCustomerID", &CustomerController::tutorialCustomerID);
}

void CustomerController::Awake() {
    target = nullptr;
    serverPlates.clear();
    for (GameObject* plate : GameObject::FindGameObjectsWithTag(Tags::kServerPlate)) serverPlates.emplace_back(plate);
    distanceToPlates.assign(serverPlates.size(), 0.0f);

    if (requestBubble) requestBubble->SetActive(false);
    if (patienceBarMain) patienceBarMain->SetActive(false);

    isCloseEnoughToDelivery = false;
    isCloseEnoughToCandy = false;
    isCloseEnoughToSideRequest = false;
    sideRequestIsFulfilled = false;
    mainOrderIsFulfilled = false;
    isOnlyAskingForDrink = false;
    isOnSeat = false;
    moodIndex = 0;
    customerSideReq = -1;
    currentCustomerPatience = customerPatience;
    isLeaving = false;

    creationTime = Time::GameTime();
    startingPosition = transform().position();
    gameController = GameObject::FindWithTag(Tags::kGameController);

    Init();
    StartRoutine(GoToSeat());
}

void CustomerController::Update() {
    FindNearestPlate();
    if (patienceBarSliderFlag) StartRoutine(patienceBar());
    UpdateCustomerMood();
    UpdatePatienceBarColor();
}
