#pragma once
// A player who switches away from the window mid-game comes back to a paused game.
// The pause goes through the scene's own pause button, so pausing stays the
// game's business: in a scene without one (a menu) nothing happens.
void PauseOnFocusLoss();
