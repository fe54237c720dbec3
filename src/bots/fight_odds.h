#pragma once
#include "core/records.h"

namespace murk {

// A player's reckoning of a fight before it: what a blow and an enemy turn do on average, and
// what the whole fight is likely to cost. Quick Strikes only, so it errs on the safe side.
struct FightOdds {
  double blow = 0.0;        // the enemy's HP that one exchange takes, Deadly Aura included
  double enemy_turn = 0.0;  // the character's HP that one enemy turn takes, on average
  int worst_blow = 0;       // of the enemy: a critical hit
  bool stalemate = false;   // neither side can hurt the other
  double exchanges = 0.0;   // until the enemy falls
  // HP the fight costs the character on average, and with one bad blow on top.
  double expected_cost() const;
  double risky_cost() const;
};

// The odds of `character` (its derived figures refreshed against the enemy) against an
// enemy kind.
FightOdds fight_odds(PlayerRecord character, int enemy);

}  // namespace murk
