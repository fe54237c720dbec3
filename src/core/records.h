#pragma once
// The mutable state of the game that outlives every screen: the character record, the run
// state, the current enemy and the offers. Each is one process-wide instance, read and
// written field by field; a new run is made by writing the new-run values into them.
#include "core/tables.h"

namespace murk {

struct PlayerRecord {
  enum ATTRIBUTE { STRENGTH, DEXTERITY, VITALITY, ENDURANCE };
  static constexpr Texts<4> attribute_name{"Strength", "Dexterity", "Vitality", "Endurance"};
  enum INVENTORY_TYPE { WEAPON, ARMOR };

  int level = 1;
  int xp = 0;
  int xp_to_next_level = 0;  // 0 until the main screen first computes it
  int deaths = 0;

  int strength = 1;
  int dexterity = 1;
  int vitality = 1;
  int endurance = 1;

  int hp_base = 2;
  int hp_max = 4;
  int hp_current = 4;
  int stamina_base = 1;
  int stamina_max = 2;
  int stamina_current = 2;
  int attack_base = 1;

  // Derived by the stats refresh only.
  int defense = 0;
  int damage = 0;
  int hit_chance = 0;
  int crit_chance = 0;

  // Skill levels 0 to 3.
  int quick_strike = 1;
  int bash = 0;
  int double_strike = 0;
  int critical_strike = 0;
  int whirlwind = 0;
  int focus = 0;
  int critical_eye = 0;
  int iron_skin = 0;
  int deadly_aura = 0;
  int regenerator = 0;

  int inventory_type = WEAPON;
  int current_weapon = WeaponTable::DAGGER;
  int current_weapon_ore = OreTable::BRONZE;
  int current_armor = ArmorTable::LIGHT_MAIL;
  int current_armor_ore = OreTable::BRONZE;

  // The level of a skill by its kind.
  int& skill_level(int skill);
  int skill_level(int skill) const { return const_cast<PlayerRecord&>(*this).skill_level(skill); }
  // An attribute by its kind.
  int& attribute(int kind);
  int attribute(int kind) const { return const_cast<PlayerRecord&>(*this).attribute(kind); }
};

inline PlayerRecord Player;
inline GlobalState Global;
inline EnemyTable Enemy;
inline RoomTable Room;

// Puts every record back to its value at process start (tests begin from here).
void reset_records();

// Writes the values of a new run, in the order the game defines; `deaths` rises by 1. What
// a new run keeps (unspent points, the turn count, the current enemy) stays as it is.
void write_new_run_values();

}  // namespace murk
