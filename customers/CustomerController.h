#pragma once
// One customer: what it orders and how its request bubble shows it, its walk to
// the seat, its patience bar and mood, the reach tests that tell carriers (plates,
// drinks, candy) whether it is close enough to be served, the checks of what it is
// handed, the payment and the walk off that frees its seat again.
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Material.h"

class GameObject;
class Renderer;

class CustomerController : public Behaviour {
public:
    // Set by the template (class defaults below).
    float customerPatience = 30;               // full patience, in patience units (1.2 a second)
    int customerNeeds = 0;                     // dish index; 0 = choose on creation
    int customerSidereqNeeds = -1;             // drink of a drink-only order; -1 = random
    float customerMoveSpeed = 3;               // walking speed, units a second along +x
    float askingSideRequestChance = 0.4f;      // chance that a dish comes with a drink
    float sideReqWithNoMainOrderChance = 0.2f; // chance of a drink-only order
    Ref<GameObject> positionDummy;             // where the bubble's pictures go
    std::vector<Material> customerMoods;       // body looks: content, impatient, paying, refusing
    Ref<GameObject> customerBody;              // shows the mood and the reach tint
    std::vector<Ref<GameObject>> availableProducts;  // dish templates this customer may order
    std::vector<Ref<GameObject>> availableSideReqs;  // drink templates, drink id = index + 1
    Ref<GameObject> requestBubble;             // shown once seated
    Ref<GameObject> money3dText;               // floating money text made on payment
    Ref<GameObject> patienceBarMain;
    Ref<GameObject> patienceBarFgPivot;        // the fill, scaled in y by the patience left
    Ref<Renderer> patienceBarBody;             // the fill's look
    std::vector<Material> availablePatienceBarColors;  // above half, above a quarter, the rest
    Ref<GameObject> visualGfx;                 // happy-customer effect
    Ref<GameObject> coinsGfx;                  // coin effect made on payment
    float clientOffsetY = -0.3f;               // walking height below the spawn point
    float ySineDivision = 14;                  // the walking bob is +-1/ySineDivision
    int tutorialCustomerID = 0;                // 1, 2 or 3 on the tutorial's customers

    // Set by the game controller right after creation.
    int mySeat = 0;
    Vector3 destination;

    // Reach flags, recomputed in the late tick while something is carried;
    // carriers hand over to the last customer (tag order) whose flag is set.
    bool isCloseEnoughToDelivery = false;
    bool isCloseEnoughToCandy = false;
    bool isCloseEnoughToSideRequest = false;
    Ref<GameObject> target;  // the nearest serving plate, this frame

    // The order and the visit, fixed on creation or changed as it goes.
    int moodIndex = 0;
    Ref<GameObject> gameController;
    std::string customerName;
    int productIngredients = 0;
    std::vector<int> productIngredientsIDs;
    float currentCustomerPatience = 0;
    bool isOnSeat = false;
    int customerSideReq = -1;  // drink index, -1 = no drink
    bool sideRequestIsFulfilled = false;
    bool mainOrderIsFulfilled = false;
    bool isOnlyAskingForDrink = false;
    bool patienceBarSliderFlag = false;
    float creationTime = 0;  // game clock at creation; the tip counts from here
    bool isLeaving = false;
    Vector3 startingPosition;
    std::vector<Ref<GameObject>> serverPlates;
    std::vector<float> distanceToPlates;
    Ref<GameObject> productImage;  // the dish picture in the bubble
    Ref<GameObject> sideReq;       // the drink picture in the bubble
    float timeVariance = 0;
    float distanceToDelivery = 0;
    float frameDistanceToDelivery = 0;
    float distanceToCandy = 0;
    Ref<GameObject> deliveryCandy;
    float distanceToSideRequest = 0;
    float frameDistanceToSideRequest = 0;
    Ref<GameObject> deliverySideRequest;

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

    void UpdateCustomerMood();
    void UpdatePatienceBarColor();
    void FillCustomerPatience();
    Routine leave();
    Routine CreateVisuals();

    // Smallest value and its index (as a float); index -1 for an empty array.
    static std::pair<float, float> findMinInArray(const std::vector<float>& _array);

private:
    Routine GoToSeat();
    Routine patienceBar();
    Routine animate(float _time, Ref<GameObject> _go, float _in, float _out);

    void FindNearestPlate();
    void FreeSeat();
    void CheckDistanceToDelivery();
    void CheckDistanceToCandy();
    void CheckDistanceToSideRequest();
    void TintBody(bool withinReach);
    void OrderIsCorrect();
    void OrderIsIncorrect();
    void Settle();
    void BuildBubble();
    void ChooseOrder();
    void LogOrder() const;
    int DishPrice() const;
    int DrinkPrice() const;
    int Tip() const;
    static int ShopBonus();
};
