#pragma once
// The grill (tag "grill"): holds at most one ingredient. Its state is written by
// the ingredient lying on it (ProductMover) and read by the next one; the grill
// itself only shows the state on its status light: dark while idle or cooking,
// amber while a cooked ingredient is kept warm, red once it has burnt.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

class GrillController : public Behaviour {
public:
    // Cooking time, seconds.
    static constexpr float grillTimer = 3;
    // Time a cooked ingredient is kept warm before it burns, seconds.
    static constexpr float grillKeepWarmTimer = 5;

    // Working: cooking, keeping warm or holding a burnt ingredient.
    bool isOn = false;
    // Nothing lies on the grill; only then may a raw ingredient be put on it.
    bool isEmpty = true;
    // A cooked ingredient is being kept warm.
    bool isWarm = false;
    // A burnt ingredient lies on the grill.
    bool isOverburned = false;
    // The status light.
    Ref<GameObject> lightGO;
    // Status looks: 0 idle or cooking, 1 warm, 2 burnt.
    std::vector<Material> statusMat;

    static void Describe(FieldBuilder<GrillController>& f) {
        f.Field("lightGO", &GrillController::lightGO).Field("statusMat", &GrillController::statusMat);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowStatus(size_t look);

    Ref<Renderer> lgr;
};
