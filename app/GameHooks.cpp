/*
 * Forwards the loop's focus loss and back key to free functions.
 */
#include "app/GameHooks.h"

#include "app/BackKey.h"
#include "app/FocusPause.h"

void GameHooks::FocusLost() { PauseOnFocusLoss(); }

void GameHooks::BackPressed() { GoBackOneStep(); }
