#pragma once
// The coffee maker (tag "coffeeMaker"): brews one raw drink at a time. Its state
// is written by the drink in it (SideRequestMover); the machine itself only
// shows the state, on its status light and with the pouring stream that runs
// while it brews.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

class CoffeeMakerController : public Behaviour {
public:
    // Brewing time, seconds of game time.
    static constexpr float processTimer = 5;

    // Brewing.
    bool isOn = false;
    // No drink is in the machine; only then does it take raw beans.
    bool isEmpty = true;
    // The status light.
    Ref<GameObject> lightGO;
    // The pouring stream, shown only while brewing.
    Ref<GameObject> pourGO;
    // Status looks: 0 idle, 1 brewing.
    std::vector<Material> statusMat;

    static void Describe(FieldBuilder<CoffeeMakerController>& f) {
        f.Field("lightGO", &CoffeeMakerController::lightGO)
            .Field("pourGO", &CoffeeMakerController::pourGO)
            .Field("statusMat", &CoffeeMakerController::statusMat);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Show(bool brewing);

    Ref<Renderer> lgr;
};
