#pragma once
// One customer's visit: it orders on creation, walks to its seat, waits while
// its patience runs down, takes what it is handed, pays or refuses, and walks
// off, giving its seat back. The jobs are parts it owns: the order and its
// bubble (CustomerOrder), the walk (CustomerWalk), patience and mood
// (CustomerPatience), the reach tests (CustomerReach), the payment
// (CustomerPayment) and the look of its way out (CustomerDeparture). Scene
// files set the parts' fields under the names listed in Describe.
#include <vector>

#include "customers/CustomerDeparture.h"
#include "customers/CustomerOrder.h"
#include "customers/CustomerPatience.h"
#include "customers/CustomerPayment.h"
#include "customers/CustomerReach.h"
#include "customers/CustomerWalk.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class GameObject;

class CustomerController : public Behaviour {
public:
    CustomerOrder order;
    CustomerWalk walk;
    CustomerPatience patience;
    CustomerReach reach;
    CustomerPayment payment;
    CustomerDeparture departure;

    // Set by the template: 1, 2 or 3 on the tutorial's customers.
    int tutorialCustomerID = 0;

    // Set by the game controller right after creation.
    int mySeat = 0;
    Vector3 destination;

    // The visit.
    Ref<GameObject> gameController;
    bool isOnSeat = false;
    bool isLeaving = false;

    static void Describe(FieldBuilder<CustomerController>& f);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

    // Chooses the order and builds the request bubble (run on creation).
    void Init();

    // A plate's delivery queue, in the order the ingredients were put on it.
    void ReceiveOrder(const std::vector<int>& _getOrder);
    // A drink's sideReqID (drink index + 1).
    void ReceiveSideRequest(int _ID);
    void ReceiveCandy();

    Routine leave();
    Routine CreateVisuals();

private:
    Routine GoToSeat();
    Routine patienceBar();
    Routine animate(float _time, Ref<GameObject> _go, float _in, float _out);

    void FreeSeat();
    void OrderIsCorrect();
    void OrderIsIncorrect();
    void Settle();
};
