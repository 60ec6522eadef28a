/*
 * Hands its own object to Destroy with the configured delay.
 */
#include "presentation/FastDestroy.h"

#include "platform/core/GameObject.h"

void FastDestroy::Start() { Destroy(gameObject(), delay); }
