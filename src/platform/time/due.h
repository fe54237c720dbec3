#pragma once
#include <optional>

namespace murk {

// The sooner of two moments that may not come at all, in seconds from now.
inline std::optional<double> sooner(std::optional<double> a, std::optional<double> b) {
  if (!a) return b;
  if (!b) return a;
  return *a < *b ? a : b;
}

}  // namespace murk
