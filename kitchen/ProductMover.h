#pragma once
// An ingredient from its creation in hand until it rests. It follows the
// pointer; on the first release a ready ingredient lands on the nearest plate
// (stacked, its id joining the plate's delivery queue) and a raw one goes onto
// the grill; anything out of reach is destroyed. A cooked ingredient lying on
// the grill can be dragged again onto a plate. A raw one cooks on the grill, is
// kept warm there and burns when left too long; a burnt one can only be carried
// to the trash bin, which costs money.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/input/Physics.h"
#include "platform/render/Renderer.h"

class ProductMover : public Behaviour {
public:
    // The ingredient's visible part; its material shows raw, cooked or burnt.
    Ref<Renderer> shape;
    // The side-on layer the ingredient shows once it lies on a plate, drawn like
    // its layer in the dish pictures of the order bubbles, so a plate's stack and
    // a bubble compare layer by layer; hidden until then (optional).
    Ref<GameObject> layerLook;
    // Ingredient id (the dispenser's factoryID); what a plate's queue records.
    int factoryID = 0;
    // Raw and not yet cooked.
    bool needsProcess = false;
    // Cooking has started (set once).
    bool processFlag = false;
    // Cooked (stays set once burnt).
    bool isProcessed = false;
    bool isOverburned = false;
    // Looks: index 1 cooked, index 2 burnt; index 0 is the template's own look.
    std::vector<Material> beforeAfterMat;
    // The grill, the nearest serving plate or the trash bin.
    Ref<GameObject> target;
    // Still follows the pointer on its frame tick; false from the first release.
    bool canGetDragged = true;
    std::vector<Ref<GameObject>> serverPlates;
    std::vector<float> distanceToPlates;
    Ref<GameObject> grill;
    Ref<GameObject> trashBin;
    // The first release has been handled.
    bool isFinished = false;
    // Reach, world units: a target closer than this counts as reached.
    float minDeliveryDistance = 1.1f;
    Vector3 tmpPos;
    // Floating money text shown when a burnt ingredient is thrown away.
    Ref<GameObject> money3dText;
    // Vertical step between ingredients stacked on a plate, world units.
    float ingredientOverlayOffset = 0.18f;
    // Lift above the pointer while carried, world units.
    float offsetY = 0.55f;
    // Scale factor while the ingredient is first carried from its dispenser.
    float scaleUpRatio = 1.5f;
    Vector3 initialScale;
    Vector3 _Pos;

    static void Describe(FieldBuilder<ProductMover>& f) {
        f.Field("shape", &ProductMover::shape)
            .Field("beforeAfterMat", &ProductMover::beforeAfterMat)
            .Field("money3dText", &ProductMover::money3dText)
            .Field("layerLook", &ProductMover::layerLook)
            .Field("minDeliveryDistance", &ProductMover::minDeliveryDistance)
            .Field("ingredientOverlayOffset", &ProductMover::ingredientOverlayOffset)
            .Field("offsetY", &ProductMover::offsetY)
            .Field("scaleUpRatio", &ProductMover::scaleUpRatio);
    }

    void Start() override;
    void Update() override;

    void CheckCorrectPlacement();
    void CheckCorrectPlacementOnProcessor();
    void ManageSecondDrag();
    Routine FollowInputTimeIndependent();
    void ResetServingPlatesState();
    Routine ProcessRawIngredient();
    void ManageDiscard();
    Routine DiscardIngredient();

private:
    void ChooseTarget();
    void Highlight();
    // Stacks this ingredient onto a plate and adds its id to the plate's queue.
    void StackOnto(GameObject* plate);
    // Swaps the dispenser's picture for the side-on layer, when there is one.
    void ShowAsLayer();
    // Lays the ingredient on the grill, where it cooks and waits.
    void PutOnGrill();
    // The ends of the cooking: cooked on `station`, then burnt on the grill.
    void BecomeCooked(GameObject* station);
    void Burn();
    // A burnt ingredient let go over the bin: the loss is booked, the grill freed.
    void ThrowAway();

    RaycastHit hitInfo;
    Ray ray;
};
