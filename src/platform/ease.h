#pragma once

namespace murk {

enum class Ease { LINEAR, QUADRATIC, CUBIC, QUARTIC, QUINTIC };

// Ease-out of degree n: e(t) = 1 - (1 - t)^n, for t from 0 to 1.
constexpr double ease_out(Ease ease, double t) {
  const double rest = 1.0 - t;
  double power = rest;
  const int degree = static_cast<int>(ease) + 1;
  for (int i = 1; i < degree; ++i) power *= rest;
  return 1.0 - power;
}

}  // namespace murk
