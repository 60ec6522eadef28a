#pragma once
// A drink, from the copy a drink dispenser puts in the player's hand until it
// is handed over or thrown away; also the data of a drink template that
// customers read when they order and pay.
//
// A ready drink follows the pointer and, let go, goes to the customer within
// reach or is thrown away. Raw coffee beans follow the pointer too; let go near
// the free coffee maker they are set into it and brew, anywhere else they are
// thrown away. The brewed coffee waits in the machine until it is picked and
// carried to a customer; let go away from every customer it goes back in.
#include <string>
#include <vector>

#include "common/ServedDrink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Material.h"
#include "platform/core/Ref.h"
#include "platform/input/Physics.h"

class Renderer;
class CoffeeMakerController;
class CustomerController;

class SideRequestMover : public Behaviour, public ServedDrink {
public:
    int sideReqPrice = 15;  // coins the drink adds to a payment
    int sideReqID = 0;      // drink id from 1, set by the dispenser
    // Raw: must be brewed first (set by the dispenser).
    bool needsProcess = false;
    // Brewing has started.
    bool processFlag = false;
    // Brewing has finished.
    bool isProcessed = false;
    // Brewing is under way.
    bool isProcessing = false;
    // The first release of raw beans has been handled (they went into the machine).
    bool isFinished = false;
    // Copied from the dispenser.
    std::string processorTag;
    std::vector<Material> beforeAfterMat;  // 0: raw look, 1: brewed look
    Ref<Renderer> shape;                   // the part whose material shows the look
    // The coffee maker, found on creation.
    Ref<GameObject> processorMachine;
    // What the drink is aimed at: the coffee maker until brewed and again once
    // put back into it; none while it waits brewed or is carried out.
    Ref<GameObject> target;
    // Follows the pointer on its frame tick; false from the first release.
    bool canGetDragged = true;
    // Reach of the coffee maker, world units.
    float minDeliveryDistance = 1.75f;
    // Lift above the pointer while carried, world units.
    float offsetY = 0.55f;
    // Scale factor while first carried from the dispenser.
    float scaleUpRatio = 1;
    // The template's scale, recorded on creation.
    Vector3 initialScale;
    Vector3 tmpPos;
    // Last measured distance between the target and the drink.
    float myDistance = 0;
    Vector3 _Pos;

    static void Describe(FieldBuilder<SideRequestMover>& f);

    void Awake() override;
    void Update() override;

    void FollowInputPosition();
    void CheckCorrectPlacement();
    void CheckCorrectPlacementOnProcessor();
    Routine ProcessRawSideReq();
    void ManageSecondDrag();
    Routine FollowInputTimeIndependent();
    void ChangeTargetsColor(GameObject* _target);

    // Gives `shape` the look beforeAfterMat[matID]; ignores an id with no look.
    void SetMaterial(int matID);

    int Price() const override { return sideReqPrice; }
    // The brewed look when the template has one; the picture never moves.
    void ShowAsOrdered() override;

private:
    CoffeeMakerController* Machine(GameObject* machine) const;
    // Sets the drink into the coffee maker's cup spot.
    void PlaceInMachine(GameObject* machine);
    // Frees the coffee maker once its brewed drink has left it for good.
    void EmptyMachine();
    // The customer who takes this drink let go where it is now; or null.
    CustomerController* Receiver() const;

    RaycastHit hitInfo;
    Ray ray;
};
