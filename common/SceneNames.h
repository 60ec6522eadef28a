#pragma once
// Every scene of the game, in one place. The game's code, the runner and the
// soak address scenes by these names; app registers each with the scene table
// under its file, so a new screen is a constant here, a line in kAll and its
// file under assets/scenes/, and never an edit to the engine.
#include <array>

namespace SceneNames {

// Start-up: makes the music and sound-effect players, then goes on to the menu.
inline constexpr const char* kInit = "Init";
// The main menu.
inline constexpr const char* kMenu = "Menu";
// The career map of level buttons.
inline constexpr const char* kLevelSelection = "LevelSelection";
// The shop of upgrades and candy.
inline constexpr const char* kShop = "Shop";
// The coin packs.
inline constexpr const char* kBuyCoinPack = "BuyCoinPack";
// One game: career, free play or the tutorial.
inline constexpr const char* kGame = "Game";

// In the order `bistro --list-scenes` prints them and messages list them.
inline constexpr auto kAll = std::to_array<const char*>({kInit, kMenu, kLevelSelection, kShop, kBuyCoinPack, kGame});

}  // namespace SceneNames
