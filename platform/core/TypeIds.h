#pragma once
// Small whole numbers for C++ types, one family at a time, given out the first
// time a type is asked for: tables keyed by type (an engine's slots, the casts a
// component class answers) are plain vectors indexed by them, not hash maps.
//
// The counter is class-wide, and it is the only thing here that is: it names
// types and nothing else. Which number a type gets depends on the order types
// are first met, never on a game's state, so no engine or test can see another
// through it.
#include <cstddef>

template <class Family>
class TypeIds {
public:
    template <class T>
    static size_t Of() {
        static const size_t id = next_++;
        return id;
    }

private:
    inline static size_t next_ = 0;
};
