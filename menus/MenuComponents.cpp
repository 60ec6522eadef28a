/*
 * Registers the pause and UI behaviours with the component registry under their class names.
 */
#include "game/GameRegistry.h"
#include "menus/PauseManager.h"
#include "menus/UIController.h"
#include "platform/core/ComponentRegistry.h"

void RegisterMenuComponents() {
    ComponentRegistry::Register<PauseManager>("PauseManager");
    ComponentRegistry::Register<UIController>("UIController");
}
