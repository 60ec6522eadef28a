#pragma once
// The candy dispenser. A press on it puts a candy in the player's hand while
// there is stock (or always in the tutorial); a candy given to a customer
// refills that customer's patience and uses one up. The stock comes from the
// store ("AvailableCandy") when the game scene loads and is shown beside the
// dispenser as "x" and the count; the icon is dimmed while nothing can be taken.
// In a game that may not use candy the dispenser hides itself for the whole game.
#include "platform/core/Behaviour.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/input/Physics.h"
#include "platform/render/Renderer.h"

class CandyController : public Behaviour {
public:
    // The stock as this game sees it; a tutorial candy may take it to -1 until
    // the next frame tick puts it back to 0.
    int availableCandy = 0;
    // Coins a candy costs; the game scene does not charge it (the shop has its own price).
    int candyPrice = 20;
    // The candy template (a CandyMover and a box collider).
    Ref<GameObject> candyGO;
    // The icon whose transparency shows whether a candy can be taken.
    Ref<GameObject> ingameCandyIcon;
    // The object whose 3D text label shows the stock.
    Ref<GameObject> availableCandyText;
    // Seconds of game time the dispenser rests after each candy.
    float delayTime = 0.25f;
    bool canCreate = true;
    // The icon's renderer, found on creation.
    Ref<Renderer> rend;
    // The candy's x and y scale while it is carried.
    float sizeIncreasePercentOnDrag = 1.1f;
    RaycastHit hitInfo;
    Ray ray;

    static void Describe(FieldBuilder<CandyController>& f) {
        f.Field("candyPrice", &CandyController::candyPrice)
            .Field("candyGO", &CandyController::candyGO)
            .Field("ingameCandyIcon", &CandyController::ingameCandyIcon)
            .Field("availableCandyText", &CandyController::availableCandyText)
            .Field("delayTime", &CandyController::delayTime)
            .Field("sizeIncreasePercentOnDrag", &CandyController::sizeIncreasePercentOnDrag);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

    void ManagePlayerDrag();
    void UpdateAvailableCandies();
    void CreateCandy();
    Routine reactivate();

private:
    void TintIcon();
};
