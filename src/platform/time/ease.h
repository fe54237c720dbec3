#pragma once

namespace murk {

enum class Ease { LINEAR, QUADRATIC, CUBIC, QUARTIC, QUINTIC };

// Ease-out of degree n: e(t) = 1 - (1 - t)^n, for t from 0 to 1. Each degree multiplies in
// its factor and falls through to the one below: cheaper than a loop over the degree, and
// every moving step of every frame eases.
constexpr double ease_out(Ease ease, double t) {
  const double rest = 1.0 - t;
  double power = rest;
  switch (ease) {
    case Ease::QUINTIC: power *= rest; [[fallthrough]];
    case Ease::QUARTIC: power *= rest; [[fallthrough]];
    case Ease::CUBIC: power *= rest; [[fallthrough]];
    case Ease::QUADRATIC: power *= rest; [[fallthrough]];
    case Ease::LINEAR: break;
  }
  return 1.0 - power;
}

}  // namespace murk
