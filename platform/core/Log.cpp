/*
 * Static front to the current Engine's LogTail. Writing and reading look the Engine up on each
 * call, so output follows whichever Engine is current and still works before one exists.
 */
#include "platform/core/Log.h"

#include <cstdio>

#include "platform/core/Engine.h"

void Log::Write(const std::string& line) {
    if (!Engine::HasCurrent()) {
        std::fprintf(stderr, "%s\n", line.c_str());
        return;
    }
    Engine::Current().log().Write(line);
}

const std::vector<std::string>& Log::Lines() {
    // Lines() returns a reference, so the empty result needs static storage to outlive the call.
    static const std::vector<std::string> none;
    return Engine::HasCurrent() ? Engine::Current().log().Lines() : none;
}

size_t Log::Written() { return Engine::HasCurrent() ? Engine::Current().log().Written() : 0; }

bool Log::Contains(const std::string& text) {
    for (const std::string& l : Lines())
        if (l.find(text) != std::string::npos) return true;
    return false;
}

void Log::Clear() {
    if (Engine::HasCurrent()) Engine::Current().log().Clear();
}

// Needs an existing Engine, since Engine::Current() aborts without one.
void Log::SetSink(std::function<void(const std::string&)> sink) { Engine::Current().log().SetSink(std::move(sink)); }
