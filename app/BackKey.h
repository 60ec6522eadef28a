#pragma once
// Escape in the window (the back key on a phone): the settings panel closes, a
// paused game resumes, a running game pauses, and a menu screen goes back to the
// main menu. Each goes
// through the screen's own button, so the click sounds and the same handlers
// run as for a tap; where no such button is shown (the main menu) nothing happens.
void GoBackOneStep();
// Whether the back key would do something here: false on the main menu, where a
// phone's Back gesture leaves the game instead.
bool CanGoBackOneStep();
