#pragma once
// A drink dispenser: pressing it puts a fresh drink in the player's hand. A
// ready drink goes straight to a customer; raw coffee beans go to the coffee
// maker first. After each drink the dispenser rests for a second.
//
// The hand's canDeliverSideRequest, which makes waiting customers look for a
// drink in hand, is cleared when a dispenser wakes and set when it hands out a
// ready drink; the drink clears it again when it is let go.
#include <string>
#include <vector>

#include "common/DispenserPress.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Material.h"

class SideRequestsController : public Behaviour {
public:
    // The drink is raw and must be brewed first.
    bool needsProcess = false;
    // Handed to the raw drinks this dispenser makes.
    std::string processorTag;
    // 0: the dispenser's own look when its drink is raw.
    std::vector<Material> beforeAfterMat;
    // Drink templates; this dispenser uses the one at sideReqID - 1.
    std::vector<Ref<GameObject>> sideRequestsArray;
    // The drink id this dispenser gives, counted from 1 (as customers order them).
    int sideReqID = 0;

    static void Describe(FieldBuilder<SideRequestsController>& f) {
        f.Field("needsProcess", &SideRequestsController::needsProcess)
            .Field("processorTag", &SideRequestsController::processorTag)
            .Field("beforeAfterMat", &SideRequestsController::beforeAfterMat)
            .Field("sideRequestsArray", &SideRequestsController::sideRequestsArray)
            .Field("sideReqID", &SideRequestsController::sideReqID);
    }

    void Awake() override;
    void Update() override;

    void ManagePlayerDrag();
    void CreateSideRequest();
    void CreateRawSideRequest();
    Routine Reactivate();

private:
    GameObject* Template() const;
    // Copies this dispenser's drink into the player's hand, ready or raw.
    void CreateInHand(bool raw);

    // Rest after each drink, seconds of game time.
    float delayTime = 1;
    bool canCreate = true;
    DispenserPress press;
};
