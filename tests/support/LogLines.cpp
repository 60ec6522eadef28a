/*
 * Searches the lines the log has kept and hands back a count or copies of them, so a result stays
 * as it was when logging goes on. Nothing is remembered between calls: each one scans Log::Lines()
 * afresh. Matches are exact, letter case included.
 */
#include "tests/support/LogLines.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace log_lines {

namespace {
// Searching back from position 0 can match only at the start of the line. An empty prefix matches
// every line.
bool StartsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }
}  // namespace

bool HasLine(const std::string& line) { return CountOfLine(line) > 0; }

int CountOfLine(const std::string& line) {
    const std::vector<std::string>& lines = Log::Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

std::vector<std::string> LinesWith(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : Log::Lines())
        if (l.find(text) != std::string::npos) out.push_back(l);
    return out;
}

std::vector<std::string> LinesStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Log::Lines())
        if (StartsWith(l, prefix)) out.push_back(l);
    return out;
}

std::string LastLineStartingWith(const std::string& prefix) {
    const std::vector<std::string>& lines = Log::Lines();
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (StartsWith(*it, prefix)) return *it;
    return "";
}

std::vector<std::string> FirstLines(size_t count) {
    const std::vector<std::string>& lines = Log::Lines();
    // The smaller number bounds the copy: asking for 5 of 3 kept lines copies 3.
    return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
}

}  // namespace log_lines
