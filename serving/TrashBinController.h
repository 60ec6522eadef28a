#pragma once
// The trash bin (tag "trashbin"). It watches the serving plate nearest to it
// and tells that plate, when it is released, whether it was brought close
// enough to be emptied; its door looks open meanwhile. A burnt ingredient being
// carried drives the door itself (ProductMover's discard).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

class TrashBinController : public Behaviour {
public:
    std::vector<Ref<GameObject>> deliveryPlates;
    std::vector<float> distanceToPlates;
    // The plate nearest to the bin; none until the first frame tick.
    Ref<GameObject> target;
    // Door looks (texture descriptors): 0 closed, 1 open.
    std::vector<std::string> state;
    // The nearest plate is within reach (strictly): a release empties it here.
    bool isCloseEnoughToTrashbin = false;
    // Reach of the bin for a carried plate, world units.
    static constexpr float plateReach = 1.0f;

    static void Describe(FieldBuilder<TrashBinController>& f) { f.Field("state", &TrashBinController::state); }

    void Awake() override;
    void Update() override;

    void CheckDistanceToDelivery();
    // Measures `plate` in the frame it is let go and returns isCloseEnoughToTrashbin:
    // a release is judged from where it happens, never from a flag the bin could
    // not refresh (it does not measure a plate that cools down after a release).
    bool CheckDistanceToReleased(const GameObject& plate);
    void UpdateDoorState(int _state);

private:
    Ref<Renderer> r;
};
