#pragma once
// The game's diagnostic log: plain lines, exactly as the game writes them. The
// desktop build sends them to stderr, the automation runner to stdout, and tests
// read them back from Lines().
#include <functional>
#include <string>
#include <vector>

class Log {
public:
    static void Write(const std::string& line);
    static const std::vector<std::string>& Lines();
    static bool Contains(const std::string& text);  // any line containing text
    static void Clear();
    // Where lines go besides the kept list (null: nowhere).
    static void SetSink(std::function<void(const std::string&)> sink);
};
