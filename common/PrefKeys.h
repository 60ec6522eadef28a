#pragma once
// Every preference key the game uses, in one place. The names are what older
// save files hold, so they never change (including "careerGoalBallance").
// Each line says the value's type, its default when absent (if it has one)
// and what it means.
#include <string>

namespace PrefKeys {

// int, absent until first launch; 1 once the first-launch setup has run.
inline constexpr const char* kInited = "Inited";
// int, 1 sound effects on, 0 off.
inline constexpr const char* kSoundState = "SoundState";
// int, 1 music audible, 0 muted.
inline constexpr const char* kMusicState = "MusicState";
// int coins the player owns; 0 when absent. Read through StoredCount::Read.
inline constexpr const char* kPlayerMoney = "PlayerMoney";
// string "CAREER" or "FREEPLAY": the mode of the game being started.
inline constexpr const char* kGameMode = "gameMode";
// int, 1 = the next game is the tutorial.
inline constexpr const char* kIsTutorial = "IsTutorial";
// int candies the player may hand out; 0 when absent. Read through StoredCount::Read.
inline constexpr const char* kAvailableCandy = "AvailableCandy";
// int number of career levels passed in order; 0 when absent.
inline constexpr const char* kUserLevelAdvance = "userLevelAdvance";
// int id of the career level being played.
inline constexpr const char* kCareerLevelId = "careerLevelID";
// int coins paid for passing the current career level.
inline constexpr const char* kCareerPrize = "careerPrize";
// int money target of the current career level (the game's own spelling).
inline constexpr const char* kCareerGoalBallance = "careerGoalBallance";
// int seconds the current career level lasts.
inline constexpr const char* kCareerAvailableTime = "careerAvailableTime";
// int number of dishes the current level serves (see CareerProductKey).
inline constexpr const char* kAvailableProducts = "availableProducts";
// int, 1 = candy may be used in the current level.
inline constexpr const char* kCanUseCandy = "canUseCandy";
// int environment of the current level: 0 or 1.
inline constexpr const char* kLevelLocation = "levelLocation";
// int, 1 = every text is drawn larger; 0 (the default when absent) = as designed.
inline constexpr const char* kLargerTextState = "LargerTextState";
// int, 1 = nothing bobs, pulses or shakes on its own; 0 (the default when absent) = it does.
inline constexpr const char* kReducedMotionState = "ReducedMotionState";
// int, 1 = a short buzz on a refused order, a burnt item and a win; 0 (the default when absent) = none.
inline constexpr const char* kVibrationState = "VibrationState";
// int, 1 = a tap on an item and a tap on its target carry it there, besides
// dragging; 0 (the default when absent) = dragging only.
inline constexpr const char* kTapToPlaceState = "TapToPlaceState";

// float seconds of the latest win of level `levelId`; absent until won.
inline std::string LevelKey(int levelId) { return "Level-" + std::to_string(levelId); }

// int dish number (from 1) served in slot `slot` of the current level.
inline std::string CareerProductKey(int slot) { return "careerProduct_" + std::to_string(slot); }

// int, 1 = shop item `index` is owned; absent = not owned.
inline std::string ShopItemKey(int index) { return "shopItem-" + std::to_string(index); }

}  // namespace PrefKeys
