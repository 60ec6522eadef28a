#pragma once
// Everything the game adds to the engine before the first scene opens: its
// behaviours, under the names scene files use, its scenes (SceneNames) with
// their files, its tags, its synthesised sounds, and the game's state in the
// engine being started (see InstallGameState).
void RegisterGame();
