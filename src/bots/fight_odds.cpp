/*
 * Estimates a fight from the enemy's table entries and the character's derived figures.
 * `fight_odds` averages both sides' blows over hit and critical chances and derives the number of
 * exchanges; the two cost methods turn that into HP lost.
 */
#include "bots/fight_odds.h"

#include <algorithm>
#include <cmath>

#include "core/derived_stats.h"

namespace murk {

namespace {
// The chance that a draw of 0 to 100 lands at or below `chance`.
double draw_chance(int chance) { return std::clamp((chance + 1) / 101.0, 0.0, 1.0); }
}  // namespace

double FightOdds::expected_cost() const {
  // A stalemate has 1e9 exchanges, yet nobody loses HP.
  if (stalemate) return 0.0;
  // The enemy strikes after each exchange but the last, which kills it.
  return std::max(0.0, exchanges - 1.0) * enemy_turn;
}

double FightOdds::risky_cost() const { return stalemate ? 0.0 : expected_cost() + worst_blow; }

FightOdds fight_odds(PlayerRecord character, int enemy) {
  const int defense = EnemyTable::defense[enemy];
  // Changes only the by-value copy, and must precede the reads of its defense and damage below.
  refresh_derived_stats(character, defense);
  const int crit_modifier = Global.crit_modifier;
  const double hit = draw_chance(blow_hit_chance(character, SkillTable::QUICK_STRIKE));
  const double crit = draw_chance(blow_crit_chance(character, SkillTable::QUICK_STRIKE));
  const int critical = critical_damage(character, defense, crit_modifier);

  const int attack = EnemyTable::attack[enemy];
  const int enemy_hit = std::max(0, attack - character.defense);
  const int enemy_critical = std::max(0, attack * crit_modifier - character.defense);
  const double enemy_hits = draw_chance(EnemyTable::hit_chance[enemy]);
  const double enemy_crits = draw_chance(EnemyTable::crit_chance[enemy]);

  FightOdds odds;
  const double aura = SkillTable::deadly_aura_damage[character.deadly_aura];
  // With hit 0.8, crit 0.25, critical 20, damage 10 and aura 2, this is 0.8 * (5 + 7.5) + 2 = 12.
  odds.blow = hit * (crit * critical + (1.0 - crit) * character.damage) + aura;
  // Regenerator heals only after the aura has struck.
  const double regenerated = character.deadly_aura > 0 ? character.regenerator : 0;
  odds.enemy_turn = std::max(
      0.0, enemy_hits * (enemy_crits * enemy_critical + (1.0 - enemy_crits) * enemy_hit) - regenerated);
  odds.worst_blow = enemy_critical;
  odds.stalemate = critical <= 0 && enemy_critical <= 0 && character.deadly_aura == 0;
  // An enemy with 30 HP and a blow of 12 takes 3 exchanges, so 2 enemy turns are paid for. A blow
  // of 0 gives a huge count instead of a division by zero.
  odds.exchanges = odds.blow > 0.0 ? std::ceil(EnemyTable::hp_max[enemy] / odds.blow) : 1e9;
  return odds;
}

}  // namespace murk
