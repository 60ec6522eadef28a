/*
 * Registers the controller and the countdown under the names by which scene files refer to them.
 */
#include "game/CountdownDisplay.h"
#include "game/GameRegistry.h"
#include "game/MainGameController.h"
#include "platform/core/ComponentRegistry.h"

void RegisterGameControlComponents() {
    ComponentRegistry::Register<MainGameController>("MainGameController");
    ComponentRegistry::Register<CountdownDisplay>("CountdownDisplay");
}
