#include "game/GameRegistry.h"

#include "platform/core/ComponentRegistry.h"

void RegisterGame() {
    // Each subsystem's behaviours are registered here by the name scene files use.
}
