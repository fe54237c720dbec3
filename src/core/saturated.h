#pragma once
// Whole-number arithmetic of the rules that cannot wrap. A tool may write a field up to
// FIELD_LIMIT and heal as often as it likes, so the sums and products that can grow past an
// int are taken in 64 bits, where no figure of the rules can overflow, and brought back to
// the nearest end of an int.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace murk {

// `value` taken in 64 bits: `saturated(wide(a) * b - c)`.
constexpr std::int64_t wide(int value) { return value; }

// The int nearest to `value`.
constexpr int saturated(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace murk
