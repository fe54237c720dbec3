#pragma once
// What a run has done so far, for the summary at its end: counted from the run's start by
// the flows that do it, and kept by the main screen, which a new run builds anew.

namespace murk {

struct RunTally {
  int rooms = 0;          // rooms entered
  int enemies_slain = 0;  // bosses included
  int bosses_beaten = 0;
  int damage_dealt = 0;  // by the character's blows and Deadly Aura
  int damage_taken = 0;  // HP lost to enemies' blows and the mimic
  int best_blow = 0;     // the most damage of one blow of the character
};

}  // namespace murk
