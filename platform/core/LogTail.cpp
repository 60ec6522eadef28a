/*
 * Keeps a bounded tail of log lines and passes each line on to the sink.
 */
#include "platform/core/LogTail.h"

void LogTail::Write(const std::string& line) {
    // At 10000 lines the oldest 1000 go, so this write leaves 9001 and the costly front erase runs
    // once per 1000 writes.
    if (lines_.size() >= kKeptLines)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kDropAtOnce));
    lines_.push_back(line);
    ++written_;
    if (sink_) sink_(line);
}

void LogTail::Clear() {
    lines_.clear();
    written_ = 0;
}
