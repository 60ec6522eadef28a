#include "app/GameLoop.h"

GameLoop::GameLoop(World& world, Backend& backend) : backend_(backend), loop_(world, backend), checks_(world) {
    // A recording writes the back key before the game answers it, as a replay will.
    loop_.AddHooks(recording_);
    loop_.AddHooks(game_);
    loop_.AddHooks(checks_);
}
