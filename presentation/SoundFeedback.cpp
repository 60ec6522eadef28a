/*
 * Translates an announced event into at most one sound effect and plays it straight away. The
 * mapping is a plain function of the event kind, and the listener stays silent where it yields
 * nothing.
 */
#include "presentation/SoundFeedback.h"

#include "common/GameEvents.h"

namespace SoundFeedback {

std::optional<Sfx> For(GameEventKind kind) {
    switch (kind) {
        case GameEventKind::OrderServed: return Sfx::kPaid;
        case GameEventKind::OrderRefused: return Sfx::kRefused;
        case GameEventKind::CustomerLeftUnserved: return Sfx::kLeftHungry;
        case GameEventKind::Burnt: return Sfx::kBurnt;
        case GameEventKind::IngredientThrownAway: return Sfx::kTrashed;
        // A plate's content in the bin sounds like a refusal.
        case GameEventKind::PlateThrownAway: return Sfx::kRefused;
        // Kinds such as CandyHandedOver and PlateHandedOver end here and make no sound.
        default: return std::nullopt;
    }
}

void Listen(GameEvents& events, Component* owner) {
    events.Listen(owner, [](const GameEvent& event) {
        if (const std::optional<Sfx> effect = For(event.kind)) PlaySfx(*effect);
    });
}

}  // namespace SoundFeedback
