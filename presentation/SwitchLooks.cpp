/*
 * Looks up a switch's two pictures by its preference key, ordered so the saved 0 or 1 can index
 * them.
 */
#include "presentation/SwitchLooks.h"

#include "common/PrefKeys.h"

namespace SwitchLooks {

std::vector<Sprite> Of(const std::string& prefsCode) {
    if (prefsCode == PrefKeys::kSoundState) return {{"glyph:🔇"}, {"glyph:🔊"}};
    if (prefsCode == PrefKeys::kMusicState) return {{"glyph:🔕"}, {"glyph:🎵"}};
    return {};
}

}  // namespace SwitchLooks
