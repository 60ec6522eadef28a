/*
 * Turns announced refusals and burns into short buzzes, while a win is buzzed by a direct call.
 * Every buzz passes one gate that reads the player's switch at that moment, so a change counts
 * from the next buzz.
 */
#include "presentation/GameVibration.h"

#include "common/GameEvents.h"
#include "common/GameState.h"
#include "platform/audio/Vibration.h"

namespace {
void Buzz(int milliseconds) {
    if (RunState().globalVibrationState) Vibration::Vibrate(milliseconds);
}
}  // namespace

void GameVibration::OrderRefused() { Buzz(kOrderRefusedMs); }

void GameVibration::ItemBurnt() { Buzz(kItemBurntMs); }

void GameVibration::GameWon() { Buzz(kGameWonMs); }

void GameVibration::Listen(GameEvents& events, Component* owner) {
    events.Listen(owner, [](const GameEvent& event) {
        if (event.kind == GameEventKind::OrderRefused) OrderRefused();
        if (event.kind == GameEventKind::Burnt) ItemBurnt();
    });
}
