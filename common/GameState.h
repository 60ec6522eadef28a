#pragma once
// Where the game's shared state is reached: Session() for the game being
// played, RunState() for what lasts the whole run.
#include "common/GameRun.h"
#include "common/GameSession.h"

GameSession& Session();
GameRun& RunState();

// Starts a new run (fresh session and run state) and makes every scene load
// start with a fresh session. The app and the test harness call it once per
// world, after the scene manager is installed.
void InstallGameState();
