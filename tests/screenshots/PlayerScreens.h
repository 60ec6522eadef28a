#pragma once
// Every screen a player meets, as a windowed run brings it up: the menu, the
// career map, the shop, the coin packs, a game in play, the pause panel, and the
// end panel after a career win and after a time-out. The screenshot tests that
// look at every screen share this one list.
#include <string>
#include <utility>
#include <vector>

namespace player_screens {

struct PlayerScreen {
    std::string name;
    std::string args;   // runner arguments that open it
    std::string steps;  // script lines that bring it up
    // Only labels whose object path starts with this are on top (the pause and
    // end panels cover the game); "" for the whole scene.
    std::string onTop;
};

// A career level that cannot be won in its few seconds.
extern const char* const kShortLevel;

std::vector<PlayerScreen> All();

}  // namespace player_screens
