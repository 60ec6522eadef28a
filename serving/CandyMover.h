#pragma once
// A candy in the player's hand. It follows the pointer until the first release;
// then the nearest waiting customer within reach of it receives it
// (CustomerChoice), and the candy is gone whether anyone took it or not.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CandyController;
class CustomerController;

class CandyMover : public Behaviour {
public:
    // Follows the pointer while held; cleared on the release.
    bool canBeDragged = true;
    // Where the candy is put this tick.
    Vector3 _Pos;
    // The dispenser that made this candy; its stock goes down when a customer takes it.
    Ref<CandyController> dispenser;

    static void Describe(FieldBuilder<CandyMover>&) {}

    void Awake() override;
    void Update() override;

    // Puts the candy at the pointer, with no lift; its scale stays as it is.
    void FollowInputPosition();

private:
    void CheckCorrectPlacement();
    void GiveTo(CustomerController& customer);
};
