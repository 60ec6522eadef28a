#pragma once
// The lines of one run's log: every line goes to the sink as it is written, and
// only the most recent ones are kept, so a long run does not grow without end.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class LogTail {
public:
    // At most this many lines are kept; the oldest go first, a thousand at a time.
    static constexpr size_t kKeptLines = 10000;

    void Write(const std::string& line);
    const std::vector<std::string>& Lines() const { return lines_; }
    // Lines written since the start (or the last Clear), kept or not.
    size_t Written() const { return written_; }
    void Clear();
    void SetSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }

private:
    static constexpr size_t kDropAtOnce = 1000;
    std::vector<std::string> lines_;
    size_t written_ = 0;
    std::function<void(const std::string&)> sink_;
};
