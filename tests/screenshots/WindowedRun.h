#pragma once
// The game run in a real (hidden) window with the software renderer, driven by
// an automation script; what it leaves (script, log, pictures) stays in the
// build folder's artifacts/ for people to look at.
#include <string>
#include <utility>

namespace windowed_run {

inline constexpr int kWidth = 540, kHeight = 900;

// The artifacts folder, made when missing.
std::string Artifacts();
// Runs the game with `args` and `script` (kept as artifacts/NAME.script, its
// output as artifacts/NAME.log) and returns the exit status. Each run has its
// own NAME, so runs in parallel never share a file. The run keeps its
// preferences in memory: it never touches the player's save.
int Run(const std::string& name, const std::string& args, const std::string& script);
// The same on a screen of `width` x `height` pixels.
int Run(const std::string& name, const std::string& args, const std::string& script, int width, int height);
// A script of the suite (tests/scripts/FILE): its runner arguments (the "#! "
// line) and its other lines.
std::pair<std::string, std::string> SuiteScript(const std::string& file);
// The world x and y of the object named `name` in a scene dump the run wrote;
// false when the dump has no such object.
bool DumpedPosition(const std::string& dump, const std::string& name, float& x, float& y);

}  // namespace windowed_run
