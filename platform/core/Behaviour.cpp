/*
 * Forwards routine calls to the current World, passing this behaviour as their owner.
 */
#include "platform/core/Behaviour.h"

#include "platform/core/World.h"

void Behaviour::StartRoutine(Routine routine) { World::Current().StartRoutine(this, std::move(routine)); }

void Behaviour::StopAllRoutines() { World::Current().StopRoutines(this); }
