#include "common/GameState.h"

#include "common/TapToPlace.h"
#include "platform/core/Engine.h"

// Both live in the engine's state slots, so they go with the engine that made
// them and a test's engine never sees the last test's game.
GameSession& Session() { return Engine::Current().State<GameSession>(); }

GameRun& RunState() { return Engine::Current().State<GameRun>(); }

void InstallGameState() {
    Engine& engine = Engine::Current();
    engine.ResetState<GameSession>();
    engine.ResetState<GameRun>();
    // Called once the old scene's objects are gone and before the new ones wake.
    engine.AddSceneLoadListener([](const std::string&) {
        Engine::Current().ResetState<GameSession>();
        TapToPlace::Reset();
    });
}
