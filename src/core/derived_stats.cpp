/*
 * Turns the character's record, equipment and skill levels into the numbers of a fight.
 * `refresh_derived_stats` stores its results in the record, and several of the other functions
 * read them back from there. It therefore has to run after a change of attributes, equipment,
 * passive skills or enemy, before those functions are asked. Damage is cut off at zero throughout.
 */
#include "core/derived_stats.h"

#include <algorithm>

#include "core/records.h"
#include "core/saturated.h"

namespace murk {

int half_strength(const PlayerRecord& player) { return player.strength / 2; }

// With strength 5, base attack 1 and a weapon worth 4 this is 2 + 1 + 4 = 7.
int attack_figure(const PlayerRecord& player) {
  return half_strength(player) + player.attack_base +
         ItemTable::value(player.current_weapon_ore, player.current_weapon);
}

int blow_damage(const PlayerRecord& player, int enemy_defense) {
  return std::max(0, attack_figure(player) - enemy_defense);
}

// Only the maxima are recomputed: current HP and stamina stay as they are, even above a lowered
// maximum. With a base of 2 and vitality 1, `hp_max` is 4.
void refresh_derived_stats(PlayerRecord& player, int enemy_defense) {
  player.hp_max = player.hp_base + 2 * player.vitality;
  player.stamina_max = player.stamina_base + player.endurance;
  player.defense = ItemTable::value(player.current_armor_ore, player.current_armor) +
                   SkillTable::iron_skin_defense_bonus[player.iron_skin];
  player.damage = blow_damage(player, enemy_defense);
  player.hit_chance = WeaponTable::hit_chance[player.current_weapon] + 4 * player.dexterity +
                      SkillTable::focus_hit_chance_bonus[player.focus];
  player.crit_chance = WeaponTable::crit_chance[player.current_weapon] + 5 * player.dexterity +
                       SkillTable::critical_eye_crit_chance_bonus[player.critical_eye];
}

// Compares with the maximum, not the current stamina, so a skill that is merely too dear at the
// moment gives false.
bool costs_beyond_stamina(const PlayerRecord& player, int skill) {
  return SkillTable::stamina_cost[skill] > player.stamina_max;
}

void write_stamina_shortfall(std::string& text, int skill, const PlayerRecord& player) {
  write_text(text, {"Needs ", SkillTable::stamina_cost[skill], " stamina, you have ",
                    player.stamina_max, " at most"});
}

int experience_requirement(int level) {
  // Level 46341 squared is just past the largest int, so from there on the requirement stays at
  // that limit. Level 0 gives 1.
  const int squared = saturated(wide(level) * level);
  return squared == 0 ? 1 : squared;
}

// The skill's level in the record is the index into its bonus table. Critical Strike has no case
// here because it raises only the crit chance.
int blow_hit_chance(const PlayerRecord& player, int skill) {
  switch (skill) {
    case SkillTable::QUICK_STRIKE:
      return player.hit_chance + SkillTable::quick_strike_hit_crit_bonus[player.quick_strike];
    case SkillTable::DOUBLE_STRIKE:
      return player.hit_chance + SkillTable::double_strike_hit_crit_bonus[player.double_strike];
    default: return player.hit_chance;
  }
}

int blow_crit_chance(const PlayerRecord& player, int skill) {
  switch (skill) {
    case SkillTable::QUICK_STRIKE:
      return player.crit_chance + SkillTable::quick_strike_hit_crit_bonus[player.quick_strike];
    case SkillTable::DOUBLE_STRIKE:
      return player.crit_chance + SkillTable::double_strike_hit_crit_bonus[player.double_strike];
    case SkillTable::CRITICAL_STRIKE:
      return player.crit_chance + SkillTable::critical_strike_bonus[player.critical_strike];
    default: return player.crit_chance;
  }
}

int critical_damage(const PlayerRecord& player, int enemy_defense, int crit_modifier) {
  // The modifier multiplies the attack before the defense is taken off: attack 7, modifier 2 and
  // defense 3 give 11, not 8.
  return std::max(0, saturated(wide(attack_figure(player)) * crit_modifier - enemy_defense));
}

int enemy_blow_damage(int attack, int defense) {
  return std::max(0, saturated(wide(attack) - defense));
}

int enemy_critical_damage(int attack, int defense, int crit_modifier) {
  return std::max(0, saturated(wide(attack) * crit_modifier - defense));
}

// The character's blows are computed afresh for this enemy, since `player.damage` holds the figure
// for whichever defense the last refresh used. The initializers follow the field order of
// EnemyFigures.
EnemyFigures enemy_figures(const PlayerRecord& player, int enemy, int crit_modifier) {
  const int attack = EnemyTable::attack[enemy];
  const int defense = EnemyTable::defense[enemy];
  return {EnemyTable::hp_max[enemy],
          attack,
          defense,
          EnemyTable::hit_chance[enemy],
          EnemyTable::crit_chance[enemy],
          EnemyTable::xp[enemy],
          blow_damage(player, defense),
          critical_damage(player, defense, crit_modifier),
          enemy_blow_damage(attack, player.defense),
          enemy_critical_damage(attack, player.defense, crit_modifier)};
}

BlowFigures blow_figures(const PlayerRecord& player, int skill, int sequence_attacks_left,
                         int enemy_defense, int crit_modifier) {
  const bool sequence_skill = skill == SkillTable::DOUBLE_STRIKE || skill == SkillTable::WHIRLWIND;
  // A counter of -1 means no sequence is under way, so the first blow is charged in full. For
  // other skills the counter is ignored.
  const bool paid_for = sequence_skill && sequence_attacks_left != -1;
  // The ordinary damage is the stored one while the critical is computed here, so the two match
  // only if the last refresh used the same `enemy_defense`.
  return {paid_for ? 0 : SkillTable::stamina_cost[skill], blow_hit_chance(player, skill),
          blow_crit_chance(player, skill), player.damage,
          critical_damage(player, enemy_defense, crit_modifier)};
}

}  // namespace murk
