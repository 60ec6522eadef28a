/*
 * Enters the kitchen behaviours in the component registry, each under a string that matches its
 * class name, so that the registry ties the name to the type.
 */
#include "game/GameRegistry.h"
#include "kitchen/GrillController.h"
#include "kitchen/IngredientsController.h"
#include "kitchen/ProductMover.h"
#include "kitchen/TrashBinController.h"
#include "platform/core/ComponentRegistry.h"

void RegisterKitchenComponents() {
    ComponentRegistry::Register<IngredientsController>("IngredientsController");
    ComponentRegistry::Register<ProductMover>("ProductMover");
    ComponentRegistry::Register<GrillController>("GrillController");
    ComponentRegistry::Register<TrashBinController>("TrashBinController");
}
