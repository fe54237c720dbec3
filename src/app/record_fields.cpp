/*
 * Gives the script commands their names for the game's data through two tables. One ties a record
 * and field name to the address of an integer in the global records, with the range a script may
 * write; the other turns the name of an enumerator into its number. The addresses are those of the
 * live records, so what is read or written through them is the game's own state. The tables do not
 * refer to each other: for a line such as "set Room.room_1_type SHRINE", the caller gets the
 * number from the second and then compares it with the bounds found in the first.
 */
#include "app/record_fields.h"

#include <string_view>
#include <utility>

#include "core/records.h"

namespace murk {

// Both bounds are inclusive, so an index into a table ends at COUNT - 1; a row without bounds
// takes the defaults of RecordField. Rows of one record must stay together, because Driver::state
// starts a new JSON object whenever the record name changes, and their order is the order of its
// output. The list is const but the pointers in it are not, which is how `set` can write through
// them.
const std::vector<RecordField>& record_fields() {
  static const std::vector<RecordField> fields{
      {"Player", "level", &Player.level},
      {"Player", "xp", &Player.xp},
      {"Player", "xp_to_next_level", &Player.xp_to_next_level},
      {"Player", "deaths", &Player.deaths},
      {"Player", "strength", &Player.strength},
      {"Player", "dexterity", &Player.dexterity},
      {"Player", "vitality", &Player.vitality},
      {"Player", "endurance", &Player.endurance},
      {"Player", "hp_base", &Player.hp_base},
      {"Player", "hp_max", &Player.hp_max},
      {"Player", "hp_current", &Player.hp_current},
      {"Player", "stamina_base", &Player.stamina_base},
      {"Player", "stamina_max", &Player.stamina_max},
      {"Player", "stamina_current", &Player.stamina_current},
      {"Player", "attack_base", &Player.attack_base},
      {"Player", "defense", &Player.defense},
      {"Player", "damage", &Player.damage},
      {"Player", "hit_chance", &Player.hit_chance},
      {"Player", "crit_chance", &Player.crit_chance},
      {"Player", "quick_strike", &Player.quick_strike, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "bash", &Player.bash, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "double_strike", &Player.double_strike, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "critical_strike", &Player.critical_strike, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "whirlwind", &Player.whirlwind, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "focus", &Player.focus, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "critical_eye", &Player.critical_eye, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "iron_skin", &Player.iron_skin, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "deadly_aura", &Player.deadly_aura, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "regenerator", &Player.regenerator, SkillTable::ZERO, SkillTable::MAX},
      {"Player", "inventory_type", &Player.inventory_type, PlayerRecord::WEAPON,
       PlayerRecord::ARMOR},
      {"Player", "current_weapon", &Player.current_weapon, 0, WeaponTable::COUNT - 1},
      {"Player", "current_weapon_ore", &Player.current_weapon_ore, 0, OreTable::COUNT - 1},
      {"Player", "current_armor", &Player.current_armor, 0, ArmorTable::COUNT - 1},
      {"Player", "current_armor_ore", &Player.current_armor_ore, 0, OreTable::COUNT - 1},
      {"Global", "current_level", &Global.current_level, 1, GlobalState::LAST_LEVEL},
      {"Global", "current_region", &Global.current_region, GlobalState::CELLAR,
       GlobalState::ENDLESS_SEA},
      {"Global", "level_up_points", &Global.level_up_points},
      {"Global", "skill_points", &Global.skill_points},
      {"Global", "total_turns", &Global.total_turns},
      {"Global", "crit_modifier", &Global.crit_modifier},
      {"Enemy", "current", &Enemy.current, 0, EnemyTable::COUNT - 1},
      {"Enemy", "hp_current", &Enemy.hp_current},
      {"Room", "room_1_type", &Room.room_1_type, 0, RoomTable::COUNT - 1},
      {"Room", "room_2_type", &Room.room_2_type, 0, RoomTable::COUNT - 1},
      {"Room", "room_3_type", &Room.room_3_type, 0, RoomTable::COUNT - 1},
      {"Room", "type", &Room.type},
  };
  // Callers keep references and pointers into this vector, such as the result of record_field in
  // the driver, so it must not be changed once built.
  return fields;
}

// The match is exact, including upper case. All kinds share one set of names, and the number comes
// back without its kind: DAGGER given for Enemy.current is simply the number of
// WeaponTable::DAGGER, and only the bounds of the field can refuse it.
std::optional<int> enumerator_value(std::string_view name) {
  // A name may stand here only once, since the search returns the first match and would never
  // reach a second. Numbers may repeat between kinds. ZERO to FIVE are taken from ItemTable and
  // MAX from SkillTable; SkillTable::ZERO, used as a bound above, has no entry of its own.
  static const std::pair<std::string_view, int> enumerators[] = {
      {"GIANT_RAT", EnemyTable::GIANT_RAT}, {"SKELETON", EnemyTable::SKELETON},
      {"RAT_KING", EnemyTable::RAT_KING}, {"REVENANT", EnemyTable::REVENANT},
      {"SKELETON_LORD", EnemyTable::SKELETON_LORD}, {"VIPER_BAT", EnemyTable::VIPER_BAT},
      {"TWISTED_ENT", EnemyTable::TWISTED_ENT},
      {"DEMONIC_GREATWOOD", EnemyTable::DEMONIC_GREATWOOD}, {"MAMMOTH", EnemyTable::MAMMOTH},
      {"ICE_GOLEM", EnemyTable::ICE_GOLEM}, {"FROST_GIANT", EnemyTable::FROST_GIANT},
      {"STORM_GIANT", EnemyTable::STORM_GIANT}, {"KRAKEN", EnemyTable::KRAKEN},
      {"SEA_KING", EnemyTable::SEA_KING},
      {"DAGGER", WeaponTable::DAGGER}, {"SHORTSWORD", WeaponTable::SHORTSWORD},
      {"LONGSWORD", WeaponTable::LONGSWORD}, {"BROADSWORD", WeaponTable::BROADSWORD},
      {"CLAYMORE", WeaponTable::CLAYMORE}, {"ZWEIHANDER", WeaponTable::ZWEIHANDER},
      {"LIGHT_MAIL", ArmorTable::LIGHT_MAIL}, {"CHAIN_MAIL", ArmorTable::CHAIN_MAIL},
      {"SCALE_MAIL", ArmorTable::SCALE_MAIL}, {"LIGHT_PLATE", ArmorTable::LIGHT_PLATE},
      {"FULL_PLATE", ArmorTable::FULL_PLATE}, {"GREAT_PLATE", ArmorTable::GREAT_PLATE},
      {"BRONZE", OreTable::BRONZE}, {"IRON", OreTable::IRON}, {"STEEL", OreTable::STEEL},
      {"SILVER", OreTable::SILVER}, {"MITHRIL", OreTable::MITHRIL},
      {"TITANITE", OreTable::TITANITE},
      {"ZERO", ItemTable::ZERO}, {"ONE", ItemTable::ONE}, {"TWO", ItemTable::TWO},
      {"THREE", ItemTable::THREE}, {"FOUR", ItemTable::FOUR}, {"FIVE", ItemTable::FIVE},
      {"MAX", SkillTable::MAX},
      {"QUICK_STRIKE", SkillTable::QUICK_STRIKE}, {"BASH", SkillTable::BASH},
      {"DOUBLE_STRIKE", SkillTable::DOUBLE_STRIKE},
      {"CRITICAL_STRIKE", SkillTable::CRITICAL_STRIKE}, {"WHIRLWIND", SkillTable::WHIRLWIND},
      {"FOCUS", SkillTable::FOCUS}, {"CRITICAL_EYE", SkillTable::CRITICAL_EYE},
      {"IRON_SKIN", SkillTable::IRON_SKIN}, {"DEADLY_AURA", SkillTable::DEADLY_AURA},
      {"REGENERATOR", SkillTable::REGENERATOR},
      {"FOUNTAIN", RoomTable::FOUNTAIN}, {"TREASURE", RoomTable::TREASURE},
      {"ENEMY", RoomTable::ENEMY}, {"SHRINE", RoomTable::SHRINE}, {"RUNE", RoomTable::RUNE},
      {"ANVIL", RoomTable::ANVIL}, {"FOUNTAIN_CORRUPTED", RoomTable::FOUNTAIN_CORRUPTED},
      {"TREASURE_CORRUPTED", RoomTable::TREASURE_CORRUPTED},
      {"SHRINE_CORRUPTED", RoomTable::SHRINE_CORRUPTED},
      {"RUNE_CORRUPTED", RoomTable::RUNE_CORRUPTED},
      {"UNUSED", GlobalState::UNUSED}, {"CELLAR", GlobalState::CELLAR},
      {"CAVERN", GlobalState::CAVERN}, {"FOREST", GlobalState::FOREST},
      {"FROZEN_TUNDRA", GlobalState::FROZEN_TUNDRA}, {"ENDLESS_SEA", GlobalState::ENDLESS_SEA},
      {"UP", GlobalState::UP}, {"DOWN", GlobalState::DOWN},
      {"STRENGTH", PlayerRecord::STRENGTH}, {"DEXTERITY", PlayerRecord::DEXTERITY},
      {"VITALITY", PlayerRecord::VITALITY}, {"ENDURANCE", PlayerRecord::ENDURANCE},
      {"WEAPON", PlayerRecord::WEAPON}, {"ARMOR", PlayerRecord::ARMOR},
  };
  for (const auto& [enumerator, value] : enumerators) {
    if (enumerator == name) return value;
  }
  // An empty optional and not a special number, because the caller accepts any integer as a value
  // and could not tell the two apart.
  return std::nullopt;
}

}  // namespace murk
