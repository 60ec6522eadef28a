#include "game/GameRegistry.h"
#include "platform/core/ComponentRegistry.h"
#include "serving/SideRequestMover.h"

// The drink dispenser and the candy dispenser are registered here once their
// behaviours exist; scenes cannot name them before that.
void RegisterDrinkComponents() { ComponentRegistry::Register<SideRequestMover>("SideRequestMover"); }
