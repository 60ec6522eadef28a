#pragma once
// The start-up scene's one job once the players are made: go on to the main
// menu a moment later.
#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

class InitManager : public Behaviour {
public:
    void Start() override;

private:
    Routine LoadMenuCo();
};
