#pragma once
// The short buzzes that tell a player what happened without a look: a refused
// order, something burnt on the grill, a win. Felt only while the vibration
// switch is on (RunState().globalVibrationState), on a device that can vibrate.
// A refused order and a burn are felt when the game announces them (GameEvents);
// a win, which is no event, is called from the end check.
class Component;
class GameEvents;

namespace GameVibration {

// Milliseconds of each buzz: the win is felt longest, a burn barely.
inline constexpr int kOrderRefusedMs = 80;
inline constexpr int kItemBurntMs = 50;
inline constexpr int kGameWonMs = 150;

// Buzzes for every refused order and burn announced from now on, while `owner` lives.
void Listen(GameEvents& events, Component* owner);

void OrderRefused();
void ItemBurnt();
// A career level passed, or the free-play goal reached.
void GameWon();

}  // namespace GameVibration
