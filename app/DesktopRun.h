#pragma once
// The game on a backend that is opened for it (a window).
#include <functional>

class Backend;
class GameLoop;
class World;

// Opens `backend`, gives the game its screen size and sound, calls `play`, and
// closes it again. Returns play's status, or 1 when the backend cannot be opened
// (its message on stderr). With BISTRO_STARTUP_TIMES set, the first frame's
// start-up times are printed (StartupTimes).
int RunDesktop(World& world, Backend& backend, GameLoop& loop, const std::function<int()>& play);
