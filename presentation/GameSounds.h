#pragma once
// The names under which the game's synthesised clips are registered in the
// AudioBank (RegisterGameSounds below makes them). Scenes name
// the same clips: "sfx-00" .. "sfx-15" for the effect ids of common/SoundEffect.h, and the
// two music pieces below.
#include <string>

#include "common/SoundEffect.h"

namespace GameSounds {
inline constexpr int kEffectCount = kSfxCount;
inline constexpr const char* kMusicOpening = "music-opening";
inline constexpr const char* kMusicLoop = "music-loop";

inline std::string EffectName(int sfxID) { return std::string(sfxID < 10 ? "sfx-0" : "sfx-") + std::to_string(sfxID); }
}  // namespace GameSounds

// Names every clip the bank lacks; a clip is made (read from the clip cache, or
// synthesised and stored there) the first time it is looked up.
void RegisterGameSounds();
