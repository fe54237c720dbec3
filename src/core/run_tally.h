#pragma once
// What a run has done so far, for the summary at its end: counted from the run's start by
// the flows that do it, and kept by the main screen, which a new run builds anew.

#include <algorithm>
#include <cstdint>

#include "core/saturated.h"

namespace murk {

struct RunTally {
  int rooms = 0;          // rooms entered
  int enemies_slain = 0;  // bosses included
  int bosses_beaten = 0;
  int damage_dealt = 0;  // by the character's blows and Deadly Aura
  int damage_taken = 0;  // HP lost to enemies' blows and the mimic
  int best_blow = 0;     // the most damage of one blow of the character
};

// `taken` with the HP lost from `before` to `after` added, none when HP rose; the HP a script
// may set reach the ends of an int, and so the sum saturates.
inline int add_hp_lost(int taken, int before, int after) {
  return saturated(wide(taken) + std::max<std::int64_t>(0, wide(before) - after));
}

}  // namespace murk
