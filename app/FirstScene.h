#pragma once
// Opening a scene of the game by name from outside the game: the first scene of
// a run, or a scene a test loads.
#include <string>

// Loads `scene` now. The music and sound-effect players are made only by
// "Init", and every other scene of the game sends a run without them back to
// "Init" (and so to the menu): when they do not exist yet, "Init" is loaded
// first to make them, and `scene` replaces it at once, before "Init" moves on.
// A run named after the game scene thus plays a game with its sound. Scenes
// added from outside the game's own table (test fixtures) open as they are.
void LoadSceneWithPlayers(const std::string& scene);

// The game's own scenes that send a run without the players to "Init".
bool NeedsPlayers(const std::string& scene);
