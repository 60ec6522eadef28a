#pragma once
// A serving plate on the counter. Ingredients are stacked on it in order; the
// ids form its delivery queue. The player carries the plate to a customer (who
// judges the dish) or to the trash bin (which throws the content away at a
// cost); in every case the plate jumps back and rests for 0.25 s.
#include <vector>

#include "common/ServingPlate.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/input/Physics.h"
#include "platform/render/Renderer.h"

class CustomerController;

class PlateController : public Behaviour, public ServingPlate {
public:
    // The plate may be picked and carried; clear while it cools down after a release.
    bool canDeliverOrder = true;
    // The plate is being carried; customers measure their reach only while it is set.
    bool isReadyToServe = false;
    // Where the plate stands on the counter; it always returns here.
    Vector3 initialPosition;
    // The object tagged "trashbin".
    Ref<GameObject> trashbin;
    // Template of the floating money text shown when the plate is thrown away.
    Ref<GameObject> money3dText;
    // The delivery queue: count, full flag and the ingredient ids in placement
    // order. The count and the list always change together.
    bool deliveryQueueIsFull = false;
    int deliveryQueueItems = 0;
    std::vector<int> deliveryQueueItemsContent;
    // The plate's own look; its colour shows highlight and carrying.
    Ref<Renderer> r;
    // Local x shift added to every ingredient stacked on this plate.
    float itemPositionAdjustment = 0;

    static void Describe(FieldBuilder<PlateController>& f) {
        f.Field("money3dText", &PlateController::money3dText)
            .Field("itemPositionAdjustment", &PlateController::itemPositionAdjustment);
    }

    void Awake() override;
    void Update() override;

    // Appends an ingredient id to the queue.
    void AddToDeliveryQueue(int ingredientId);
    // Empties the queue and destroys the ingredients stacked on the plate.
    void EmptyDeliveryQueue();

    int GetCustomersInScene();
    void ResetState();

    bool IsReadyToServe() const override { return isReadyToServe; }
    bool IsDeliveryQueueFull() const override { return deliveryQueueIsFull; }

private:
    void ManageDeliveryDrag();
    Routine CreateDeliveryPackage();
    void ResetPosition();
    Routine reactivate();
    void DeliverTo(CustomerController& customer);
    void ThrowAway();
    void SetAlpha(float alpha);

    RaycastHit hitInfo;
    Ray ray;
    Vector3 _Pos;
};
