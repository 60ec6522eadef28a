#pragma once
// The start-up scene: it reads the player's coins and candy once, so that a
// damaged save is told when the game starts, and once the players are made
// goes on to the main menu a moment later.
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class InitManager : public Behaviour {
public:
    void Awake() override;
    void Start() override;

private:
    Routine LoadMenuCo();
};
