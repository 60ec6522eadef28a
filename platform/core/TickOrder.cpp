/*
 * Lists the indices from 0 up and, with shuffling on, permutes them with the generator that
 * SetShuffle seeds.
 */
#include "platform/core/TickOrder.h"

#include <algorithm>
#include <numeric>

void TickOrder::SetShuffle(bool on, uint32_t seed) {
    shuffle_ = on;
    rng_.seed(seed);
}

std::vector<size_t> TickOrder::Order(size_t count) {
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    if (shuffle_) std::shuffle(order.begin(), order.end(), rng_);
    return order;
}
