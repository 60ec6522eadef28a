#pragma once
// Reading back the game's log in a test. One word means one match, whatever the
// helper: "Line" is a whole line, equal to the text; "With" is a line that
// contains the text anywhere; "StartingWith" is a line that begins with it.
// Every helper reads the kept tail, Log::Lines(), oldest line first.
#include <cstddef>
#include <string>
#include <vector>

namespace log_lines {

// Some kept line is exactly `line`.
bool HasLine(const std::string& line);
// How many kept lines are exactly `line`.
int CountOfLine(const std::string& line);
// The kept lines that contain `text`, in the order written.
std::vector<std::string> LinesWith(const std::string& text);
// The kept lines that begin with `prefix`, in the order written.
std::vector<std::string> LinesStartingWith(const std::string& prefix);
// The last kept line that begins with `prefix`, or "" when there is none.
std::string LastLineStartingWith(const std::string& prefix);
// The first `count` kept lines (all of them when there are fewer).
std::vector<std::string> FirstLines(size_t count);

}  // namespace log_lines
