/*
 * Hands out ids from 1 upwards, sending each new string to the page before returning its id, and
 * clears both sides together so that no id means two things.
 */
#include "platform/backends/web/WebStrings.h"

#include "platform/backends/web/WebImports.h"

int WebStrings::Id(const std::string& text) {
    if (text.empty()) return 0;
    auto [it, added] = ids_.try_emplace(text, next_);
    if (added) {
        bistro_web_string(next_, text.c_str());
        ++next_;
    }
    return it->second;
}

void WebStrings::BeginFrame() {
    if (ids_.size() < kMostStrings) return;
    ids_.clear();
    next_ = 1;
    bistro_web_strings_reset();
}
