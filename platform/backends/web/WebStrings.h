#pragma once
// Strings the page is told once and then named by number: each frame passes
// numbers for its textures, texts and object names, not the strings themselves.
#include <string>
#include <unordered_map>

class WebStrings {
public:
    // A texture, text or name the scene keeps changing (a counting timer) would make
    // the table grow for ever; past this many it starts again from nothing.
    static constexpr size_t kMostStrings = 4096;

    // The id of `text`, telling the page about it the first time. 0 is "".
    int Id(const std::string& text);
    // Call before a frame's first Id: starts the table afresh when it is full.
    void BeginFrame();

private:
    std::unordered_map<std::string, int> ids_;
    int next_ = 1;
};
