#pragma once
// The game's diagnostic log: plain lines, exactly as the game writes them. The
// desktop build sends them to stderr, the automation runner to stdout, and tests
// read the most recent ones back from Lines(). It belongs to the current Engine;
// with none, lines go to stderr and nothing is kept.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class Log {
public:
    static void Write(const std::string& line);
    // The kept tail: the last lines written (at most LogTail::kKeptLines).
    static const std::vector<std::string>& Lines();
    // Lines written so far, kept or not: Lines() holds the last of them.
    static size_t Written();
    static bool Contains(const std::string& text);  // any kept line containing text
    static void Clear();
    // Where lines go besides the kept tail (null: nowhere).
    static void SetSink(std::function<void(const std::string&)> sink);
};
