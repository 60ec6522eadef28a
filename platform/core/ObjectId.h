#pragma once
// A scene object's identity: a slot in the object pool and the generation of the
// slot when the object was made. Index 0 is never used, so a zero id means "none".
#include <cstdint>

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsNull() const { return index == 0; }
    bool operator==(const ObjectId&) const = default;
};
