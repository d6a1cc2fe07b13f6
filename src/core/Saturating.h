#pragma once
// Credits to stored balances and counters: a sum past the range of int stops at its edge instead of wrapping
// (a stored value may be anything a save file held, and an amount may come from a table or a multiplication).
#include <cstdint>
#include <limits>

namespace Saturating {

constexpr int Add(int value, std::int64_t amount) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    // hi - value and lo - value fit 64 bits for any int value: the tests themselves cannot overflow.
    if (amount > hi - value) return static_cast<int>(hi);
    if (amount < lo - value) return static_cast<int>(lo);
    return static_cast<int>(value + amount);
}

}  // namespace Saturating
