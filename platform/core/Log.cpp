#include "platform/core/Log.h"

namespace {
std::vector<std::string>& lines() {
    static std::vector<std::string> l;
    return l;
}
std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}
}  // namespace

void Log::Write(const std::string& line) {
    lines().push_back(line);
    if (sink()) sink()(line);
}

const std::vector<std::string>& Log::Lines() { return lines(); }

bool Log::Contains(const std::string& text) {
    for (const std::string& l : lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::Clear() { lines().clear(); }

void Log::SetSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }
