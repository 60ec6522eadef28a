#pragma once
// The sounds that tell the player how something turned out: a payment, a
// refusal, a customer giving up, a burnt patty, something in the bin. They are heard when the game
// announces the outcome (GameEvents), not called by the code that decided it.
// Sounds of the player's own handling (taking, cooking, brewing, a part of an
// order accepted) stay with the objects that make them.
#include <optional>

#include "common/GameEvent.h"
#include "common/SoundEffect.h"

class Component;
class GameEvents;

namespace SoundFeedback {
// The effect an event is heard with, if any.
std::optional<Sfx> For(GameEventKind kind);
// Plays the effect of every event announced from now on, while `owner` lives.
void Listen(GameEvents& events, Component* owner);
}  // namespace SoundFeedback
