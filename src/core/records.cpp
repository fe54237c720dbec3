/*
 * Gives access to skill levels and attributes by kind, and sets the global records back.
 * `reset_records` replaces all four whole, while `write_new_run_values` overwrites chosen fields
 * and leaves the rest.
 */
#include "core/records.h"

#include <cassert>

namespace murk {

// Returns a reference, so callers can write the level through it. A new skill kind needs its own
// case, or it ends at the assertion.
int& PlayerRecord::skill_level(int skill) {
  switch (skill) {
    case SkillTable::QUICK_STRIKE: return quick_strike;
    case SkillTable::BASH: return bash;
    case SkillTable::DOUBLE_STRIKE: return double_strike;
    case SkillTable::CRITICAL_STRIKE: return critical_strike;
    case SkillTable::WHIRLWIND: return whirlwind;
    case SkillTable::FOCUS: return focus;
    case SkillTable::CRITICAL_EYE: return critical_eye;
    case SkillTable::IRON_SKIN: return iron_skin;
    case SkillTable::DEADLY_AURA: return deadly_aura;
    case SkillTable::REGENERATOR: return regenerator;
  }
  assert(false && "skill kinds run from QUICK_STRIKE to REGENERATOR");
  return quick_strike;
}

int& PlayerRecord::attribute(int kind) {
  switch (kind) {
    case STRENGTH: return strength;
    case DEXTERITY: return dexterity;
    case VITALITY: return vitality;
    case ENDURANCE: return endurance;
  }
  assert(false && "attribute kinds run from STRENGTH to ENDURANCE");
  return strength;
}

void reset_records() {
  Player = PlayerRecord{};
  Global = GlobalState{};
  Enemy = EnemyTable{};
  Room = RoomTable{};
}

void write_new_run_values() {
  Global.current_level = 1;
  Global.current_region = GlobalState::CELLAR;

  Player.level = 1;
  Player.xp = 0;
  Player.strength = Player.dexterity = Player.vitality = Player.endurance = 1;
  // Worked out from the attributes just set, giving 2 + 2 * 1 = 4, because `hp_max` may still hold
  // the last run's value until the stats refresh.
  Player.hp_current = Player.hp_base + 2 * Player.vitality;
  Player.stamina_current = Player.stamina_base + Player.endurance;
  Player.deaths += 1;
  Player.current_weapon = WeaponTable::DAGGER;
  Player.current_weapon_ore = OreTable::BRONZE;
  Player.current_armor = ArmorTable::LIGHT_MAIL;
  Player.current_armor_ore = OreTable::BRONZE;
  Player.quick_strike = 1;
  // Starts after QUICK_STRIKE, which keeps its level of 1.
  for (int skill = SkillTable::BASH; skill < SkillTable::COUNT; ++skill) Player.skill_level(skill) = 0;
}

}  // namespace murk
