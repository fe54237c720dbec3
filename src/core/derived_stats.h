#pragma once
// The derived statistics of the character, computed in this one place from the record, the
// equipment, the skills and the current enemy.
#include <string>

namespace murk {

struct PlayerRecord;

// Half of the strength, the fraction dropped toward zero.
int half_strength(const PlayerRecord& player);

// The attack figure shown on the panel: strength, base attack and weapon. Not stored.
int attack_figure(const PlayerRecord& player);

// The damage of an ordinary blow of the character against `enemy_defense`.
int blow_damage(const PlayerRecord& player, int enemy_defense);

// Recomputes hp_max, stamina_max, defense, damage (against `enemy_defense`), hit_chance and
// crit_chance of `player`.
void refresh_derived_stats(PlayerRecord& player, int enemy_defense);

// The experience the next level needs: level squared, at least 1.
int experience_requirement(int level);

// The chances of a blow with an active skill: the character's chances and the skill's bonus.
int blow_hit_chance(const PlayerRecord& player, int skill);
int blow_crit_chance(const PlayerRecord& player, int skill);
// A critical blow: the attack figure times `crit_modifier` against the enemy's defense.
int critical_damage(const PlayerRecord& player, int enemy_defense, int crit_modifier);

// The damage of an enemy's blow of `attack` against the character's `defense`, ordinary and
// critical.
int enemy_blow_damage(int attack, int defense);
int enemy_critical_damage(int attack, int defense, int crit_modifier);

// Whether a skill costs more stamina than the character ever has, so that it can never be
// used until Endurance rises; and the words that say so ("Needs 3 stamina, you have 2 at
// most"), written over `text` in the room it has.
bool costs_beyond_stamina(const PlayerRecord& player, int skill);
void write_stamina_shortfall(std::string& text, int skill, const PlayerRecord& player);

// What an enemy kind brings to a fight against the character as it stands: its own figures,
// the character's ordinary and critical blow against it, and its blows against the character,
// by the fight's own arithmetic.
struct EnemyFigures {
  int hp = 0;
  int attack = 0;
  int defense = 0;
  int hit_chance = 0;
  int crit_chance = 0;
  int xp = 0;
  int damage = 0;
  int critical_damage = 0;
  int its_damage = 0;
  int its_critical_damage = 0;
};
EnemyFigures enemy_figures(const PlayerRecord& player, int enemy, int crit_modifier);

// What the next blow with an active skill would do, by the blow's own arithmetic: the stamina
// it charges (none for a later blow of a Double Strike or Whirlwind sequence, whose counter
// `sequence_attacks_left` is then not -1), its chances, and the damage of an ordinary hit
// (`damage`, as the last stats refresh left it against the current enemy) and of a critical
// one against `enemy_defense`.
struct BlowFigures {
  int stamina_cost = 0;
  int hit_chance = 0;
  int crit_chance = 0;
  int damage = 0;
  int critical_damage = 0;
};
BlowFigures blow_figures(const PlayerRecord& player, int skill, int sequence_attacks_left,
                         int enemy_defense, int crit_modifier);

}  // namespace murk
