#include "common/GameState.h"

#include "platform/scene_io/SceneManager.h"

namespace {
// The one home of the game's shared state.
struct GameState {
    GameSession session;
    GameRun run;
    bool listening = false;
};

GameState& State() {
    static GameState state;
    return state;
}
}  // namespace

GameSession& Session() { return State().session; }

GameRun& RunState() { return State().run; }

void InstallGameState() {
    GameState& state = State();
    state.session = GameSession();
    state.run = GameRun();
    if (state.listening) return;
    state.listening = true;
    // Called once the old scene's objects are gone and before the new ones wake.
    SceneManager::AddSceneLoadListener([] { State().session = GameSession(); });
}
