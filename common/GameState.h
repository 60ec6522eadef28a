#pragma once
// Where the game's shared state is reached: Session() for the game being
// played, RunState() for what lasts the whole run.
#include "common/GameRun.h"
#include "common/GameSession.h"

GameSession& Session();
GameRun& RunState();

// Starts a new run (fresh session and run state) in the current engine and
// makes every scene load start with a fresh session. RegisterGame calls it as
// the engine starts.
void InstallGameState();
