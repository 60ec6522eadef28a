#pragma once
// Coins kept in the store are plain ints that a damaged or edited save may hold
// at any value; adding a prize or a pack to them stops at the largest count an
// int holds instead of wrapping round to a debt.
#include <limits>

namespace Coins {

inline int Add(int have, int add) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    if (add > 0 && have > kMost - add) return kMost;
    if (add < 0 && have < kLeast - add) return kLeast;
    return have + add;
}

}  // namespace Coins
