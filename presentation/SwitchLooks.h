#pragma once
// The pictures of the sound and music switches, kept in one place so that every
// switch of a key looks the same wherever it stands (the menu, a settings
// panel): the sound switch shows a speaker, crossed out when off, and the music
// switch a note, and a silenced bell when off, so the two never look alike.
#include <string>
#include <vector>

#include "platform/core/Material.h"

namespace SwitchLooks {

// The off and on pictures (index 0 and 1) of the switch saved under `prefsCode`;
// empty for a key whose switch takes its pictures from its scene.
std::vector<Sprite> Of(const std::string& prefsCode);

}  // namespace SwitchLooks
