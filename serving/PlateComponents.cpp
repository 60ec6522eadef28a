/*
 * Makes the plate behaviour available to scenes under its registered name.
 */
#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "serving/PlateController.h"

void RegisterPlateComponents() { ComponentRegistry::Register<PlateController>("PlateController"); }
