#pragma once
// The game in a window (SDL backend).
#include <functional>

#include "app/Options.h"
#include "app/ScriptRunner.h"

class Recorder;
class World;

// Opens the window and calls `play` with a host that runs frames in it. Returns
// play's status, or non-zero when no window can be opened (message on stderr).
// With a recorder, every frame's pointer and every back key and focus loss go to it.
int RunDesktop(const Options& options, World& world, const std::function<int(FrameHost&, PointerTracker&)>& play,
               Recorder* recorder = nullptr);
// Runs frames until the player closes the window.
int RunUntilClosed(FrameHost& host, PointerTracker& tracker);
