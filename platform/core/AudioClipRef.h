#pragma once
// A scene field naming a registered audio clip. Resolved when played, so scenes can
// be loaded in any order with respect to clip synthesis; the loader checks the name.
#include <string>

struct AudioClipRef {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const AudioClipRef&) const = default;
};
