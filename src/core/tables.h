#pragma once
// The fixed content of the game: parallel tables indexed by small whole-number kinds, held
// by the process-wide named tables. `Enemy`, `Room` and `Global` also carry run fields,
// which live in records.h beside the other mutable state.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_parts.h"

namespace murk {

class Random;

template <std::size_t N>
using Texts = std::array<std::string_view, N>;
template <std::size_t N>
using Numbers = std::array<int, N>;

struct EnemyTable {
  enum TYPE {
    GIANT_RAT, SKELETON, RAT_KING, REVENANT, SKELETON_LORD, VIPER_BAT, TWISTED_ENT,
    DEMONIC_GREATWOOD, MAMMOTH, ICE_GOLEM, FROST_GIANT, STORM_GIANT, KRAKEN, SEA_KING,
  };
  static constexpr int COUNT = 14;

  static constexpr Texts<COUNT> enemy_name{
      "Giant Rat", "Skeleton",   "Rat King",    "Revenant",    "Skeleton Lord",
      "Viper Bat", "Twisted Ent", "Demonic Greatwood", "Mammoth", "Ice Golem",
      "Frost Giant", "Storm Giant", "Kraken",    "Sea King"};
  static constexpr Numbers<COUNT> hp_max{4, 6, 10, 15, 20, 15, 25, 30, 25, 30, 35, 30, 35, 40};
  static constexpr Numbers<COUNT> attack{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  static constexpr Numbers<COUNT> defense{0, 1, 2, 3, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12};
  static constexpr Numbers<COUNT> hit_chance{25, 50, 50, 50, 75, 80, 60, 70, 60, 70, 80, 70, 80, 90};
  static constexpr Numbers<COUNT> crit_chance{10, 20, 20, 20, 30, 40, 20, 30, 20, 30, 40, 30, 40, 50};
  static constexpr Numbers<COUNT> xp{4, 8, 16, 32, 48, 64, 72, 84, 96, 108, 120, 132, 144, 156};
  static constexpr Texts<COUNT> picture_file{
      "giant-rat.webp",   "skeleton.webp",    "rat-king.webp",    "revenant.webp",
      "skeleton-lord.webp", "viper-bat.webp", "twisted-ent.webp", "demonic-greatwood.webp",
      "mammoth.webp",     "ice-golem.webp",   "frost-giant.webp", "storm-giant.webp",
      "kraken.webp",      "sea-king.webp"};
  static constexpr Texts<COUNT> attack_audio{
      "attack_giant_rat.ogg", "medium_hit.ogg", "medium_hit.ogg", "medium_hit.ogg",
      "medium_hit.ogg",       "attack_viper_bat.ogg", "attack_ent.ogg", "attack_ent.ogg",
      "attack_ice.ogg",       "attack_ice.ogg",  "attack_ice.ogg",  "attack_kraken.ogg",
      "attack_kraken.ogg",    "attack_kraken.ogg"};
  static constexpr Texts<COUNT> death_audio{
      "giant_rat_death.ogg", "skeleton_death.ogg", "giant_rat_death.ogg", "skeleton_death.ogg",
      "skeleton_death.ogg",  "death_viper_bat.ogg", "death_ent.ogg",      "death_ent.ogg",
      "death_ice.ogg",       "death_ice.ogg",       "death_ice.ogg",      "death_kraken.ogg",
      "death_kraken.ogg",    "death_kraken.ogg"};

  // The full picture on the room stage, and the small one on an offer button; the writers
  // write the path in place, reusing its capacity.
  static void write_image(std::string& path, int kind) {
    write_text(path, {"assets/enemies/", picture_file[kind]});
  }
  static void write_button_image(std::string& path, int kind) {
    write_text(path, {"assets/enemies/button/", picture_file[kind]});
  }
  static std::string image(int kind) {
    std::string path;
    write_image(path, kind);
    return path;
  }
  static std::string button_image(int kind) {
    std::string path;
    write_button_image(path, kind);
    return path;
  }

  // The boss that guards the last level of each region, by region number (entry 0 unused).
  static constexpr Numbers<6> region_boss{GIANT_RAT, RAT_KING, SKELETON_LORD, DEMONIC_GREATWOOD,
                                          FROST_GIANT, SEA_KING};
  static bool is_boss_level(int level);
  // Every enemy kind that a run can meet in `region` (1 to 5): its ordinary enemies, then
  // its boss.
  static std::vector<int> met_in_region(int region);
  // Draws the enemy kind of an offer for the current level; levels without a choice of
  // enemies (the first three, the boss levels) take no draw.
  static int get_type(Random& random);

  // Run fields of the current enemy.
  int current = GIANT_RAT;
  int hp_current = 0;
};

struct WeaponTable {
  enum TYPE { DAGGER, SHORTSWORD, LONGSWORD, BROADSWORD, CLAYMORE, ZWEIHANDER };
  static constexpr int COUNT = 6;
  static constexpr Texts<COUNT> weapon_name{"Dagger",     "Shortsword", "Longsword",
                                            "Broadsword", "Claymore",   "Zweihander"};
  static constexpr Numbers<COUNT> hit_chance{75, 70, 65, 60, 55, 50};
  static constexpr Numbers<COUNT> crit_chance{25, 20, 15, 10, 5, 0};
  static constexpr Texts<COUNT> attack_audio{"dagger.ogg", "sword.ogg",    "sword.ogg",
                                             "sword.ogg",  "claymore.ogg", "zweihander.ogg"};
  // The picture of each kind, as the chest's cards show it.
  static constexpr Texts<COUNT> picture{
      "assets/items/dagger.webp",     "assets/items/shortsword.webp",
      "assets/items/longsword.webp",  "assets/items/broadsword.webp",
      "assets/items/claymore.webp",   "assets/items/zweihander.webp"};
};

struct ArmorTable {
  enum TYPE { LIGHT_MAIL, CHAIN_MAIL, SCALE_MAIL, LIGHT_PLATE, FULL_PLATE, GREAT_PLATE };
  static constexpr int COUNT = 6;
  static constexpr Texts<COUNT> armor_name{"Light Mail",  "Chain Mail", "Scale Mail",
                                           "Light Plate", "Full Plate", "Great Plate"};
  // The picture of each kind, as the chest's cards show it.
  static constexpr Texts<COUNT> picture{
      "assets/items/light-mail.webp",  "assets/items/chain-mail.webp",
      "assets/items/scale-mail.webp",  "assets/items/light-plate.webp",
      "assets/items/full-plate.webp",  "assets/items/great-plate.webp"};
};

struct OreTable {
  enum TYPE { BRONZE, IRON, STEEL, SILVER, MITHRIL, TITANITE };
  static constexpr int COUNT = 6;
  static constexpr Texts<COUNT> ore_name{"Bronze", "Iron", "Steel", "Silver", "Mithril", "Titanite"};
};

struct ItemTable {
  enum RARITY { ZERO, ONE, TWO, THREE, FOUR, FIVE };
  static constexpr int TIERS = 6;
  // Indexed by ore tier for the ore's part and by weapon or armour kind for the item's part;
  // the last index is the top ore tier.
  static constexpr Numbers<TIERS> modifier{0, 1, 2, 3, 4, 5};
  // Per region 1 to 5 (row 0 unused), the percent of each tier; every row sums to 100.
  static constexpr std::array<Numbers<TIERS>, 6> region_rarity_rate{{
      {0, 0, 0, 0, 0, 0},
      {50, 30, 20, 0, 0, 0},
      {30, 40, 20, 10, 0, 0},
      {10, 20, 40, 20, 10, 0},
      {0, 10, 30, 30, 20, 10},
      {0, 0, 20, 30, 30, 20},
  }};

  // The worth of an item: its ore's part plus its kind's part.
  static constexpr int value(int ore_tier, int kind) { return modifier[ore_tier] + modifier[kind]; }
};

struct SkillTable {
  enum TYPE {
    QUICK_STRIKE, BASH, DOUBLE_STRIKE, CRITICAL_STRIKE, WHIRLWIND,
    FOCUS, CRITICAL_EYE, IRON_SKIN, DEADLY_AURA, REGENERATOR,
  };
  enum LEVEL { ZERO, ONE, TWO, MAX };
  static constexpr int COUNT = 10;
  static constexpr int ACTIVE_COUNT = 5;
  static constexpr int LEVELS = MAX + 1;
  using LevelTexts = Texts<LEVELS>;
  using LevelNumbers = Numbers<LEVELS>;

  static constexpr Texts<COUNT> skill_name{
      "Quick Strike", "Bash",         "Double Strike", "Critical Strike", "Whirlwind",
      "Focus",        "Critical Eye", "Iron Skin",     "Deadly Aura",     "Regenerator"};

  static constexpr LevelTexts quick_strike_level_descriptions{
      "", "Basic Attack.", "Basic Attack. Hit 5%/Crit 5% bonus.",
      "Basic Attack. Hit 10%/Crit 10% bonus."};
  static constexpr LevelTexts bash_level_descriptions{
      "Chance to stun enemy.", "50% to stun enemy.", "75% to stun enemy.", "100% to stun enemy."};
  static constexpr LevelTexts double_strike_level_descriptions{
      "Attack twice.", "Attack twice.", "Attack twice. Hit 5%/Crit 5% bonus.",
      "Attack twice. Hit 10%/Crit 10% bonus."};
  static constexpr LevelTexts critical_strike_level_descriptions{
      "Increase crit chance.", "20% increased crit chance.", "35% increased crit chance.",
      "50% increased crit chance."};
  static constexpr LevelTexts whirlwind_level_descriptions{
      "Attack three to five times.", "Attack three times.", "Attack four times.",
      "Attack five times."};
  static constexpr LevelTexts focus_level_descriptions{
      "Increase hit rate.", "10% hit bonus.", "20% hit bonus.", "30% hit bonus."};
  static constexpr LevelTexts critical_eye_level_descriptions{
      "Increase crit rate.", "10% crit bonus.", "20% crit bonus.", "30% crit bonus."};
  static constexpr LevelTexts iron_skin_level_descriptions{
      "Increase defense.", "+1 to defense.", "+2 to defense.", "+3 to defense."};
  static constexpr LevelTexts deadly_aura_level_descriptions{
      "Damage enemy when they attack, ignoring defense.", "Deal 1 damage on enemy attack.",
      "Deal 2 damage on enemy attack.", "Deal 3 damage on enemy attack."};
  static constexpr LevelTexts regenerator_level_descriptions{
      "Regen HP during combat.", "Regen 1 HP per combat round.", "Regen 2 HP per combat round.",
      "Regen 3 HP per combat round."};

  // The level texts of every skill, by skill kind.
  static constexpr std::array<const LevelTexts*, COUNT> level_descriptions{
      &quick_strike_level_descriptions, &bash_level_descriptions,
      &double_strike_level_descriptions, &critical_strike_level_descriptions,
      &whirlwind_level_descriptions,   &focus_level_descriptions,
      &critical_eye_level_descriptions, &iron_skin_level_descriptions,
      &deadly_aura_level_descriptions, &regenerator_level_descriptions};

  // Only the active skills cost stamina.
  static constexpr Numbers<ACTIVE_COUNT> stamina_cost{0, 2, 3, 4, 5};

  static constexpr LevelNumbers quick_strike_hit_crit_bonus{0, 0, 5, 10};
  static constexpr LevelNumbers bash_stun_chance{0, 50, 75, 100};
  static constexpr LevelNumbers double_strike_hit_crit_bonus{0, 0, 5, 10};
  static constexpr LevelNumbers critical_strike_bonus{0, 20, 35, 50};
  static constexpr LevelNumbers whirlwind_attacks{0, 3, 4, 5};
  static constexpr LevelNumbers focus_hit_chance_bonus{0, 10, 20, 30};
  static constexpr LevelNumbers critical_eye_crit_chance_bonus{0, 10, 20, 30};
  static constexpr LevelNumbers iron_skin_defense_bonus{0, 1, 2, 3};
  static constexpr LevelNumbers deadly_aura_damage{0, 1, 2, 3};
};

struct RoomTable {
  enum TYPE {
    FOUNTAIN, TREASURE, ENEMY, SHRINE, RUNE, ANVIL,
    FOUNTAIN_CORRUPTED, TREASURE_CORRUPTED, SHRINE_CORRUPTED, RUNE_CORRUPTED,
  };
  static constexpr int COUNT = 10;
  static constexpr int NO_CHANCE = -1;  // the kind takes no part in an offer draw

  static constexpr Texts<COUNT> image{
      "assets/rooms/fountain.webp",           "assets/rooms/treasure.webp",
      "assets/enemies/giant-rat.webp",        "assets/rooms/shrine.webp",
      "assets/rooms/rune.webp",               "assets/rooms/anvil.webp",
      "assets/rooms/fountain-corrupted.webp", "assets/rooms/treasure-corrupted.webp",
      "assets/rooms/shrine-corrupted.webp",   "assets/rooms/rune-corrupted.webp"};
  // What an offer card calls its room; an enemy offer names its enemy instead, and a mimic
  // passes for a chest.
  static constexpr Texts<COUNT> caption{
      "Fountain", "Treasure", "", "Shrine", "Rune", "Anvil",
      "Corrupted Fountain", "Treasure", "Corrupted Shrine", "Corrupted Rune"};
  static constexpr Numbers<COUNT> chance{10, 10, NO_CHANCE, 10, 10, 10,
                                         NO_CHANCE, NO_CHANCE, NO_CHANCE, NO_CHANCE};
  static constexpr int NO_COUNTERPART = -1;
  static constexpr Numbers<COUNT> corrupted_counterpart{
      FOUNTAIN_CORRUPTED, TREASURE_CORRUPTED, NO_COUNTERPART, SHRINE_CORRUPTED, RUNE_CORRUPTED,
      NO_COUNTERPART,     NO_COUNTERPART,     NO_COUNTERPART, NO_COUNTERPART,   NO_COUNTERPART};
  // By region number 1 to 5; entry 0 is unused.
  static constexpr Texts<6> background_image{
      "", "assets/rooms/cellar.webp", "assets/rooms/cavern.webp",
      "assets/rooms/underground-jungle.webp", "assets/rooms/frozen-tundra.webp",
      "assets/rooms/endless-sea.webp"};
  static constexpr Numbers<6> region_corrupted_chance{0, 0, 5, 10, 15, 20};
  // The HP a mimic's bite takes; like every drain of a room it leaves at least 1.
  static constexpr int mimic_bite = 20;

  // Run fields: the offers of the level and the latest room-kind draw.
  int room_1_type = ENEMY;
  int room_2_type = ENEMY;
  int room_3_type = ENEMY;
  int type = -1;
};

struct GlobalState {
  enum REGION { UNUSED, CELLAR, CAVERN, FOREST, FROZEN_TUNDRA, ENDLESS_SEA };
  enum DIRECTION { UP, DOWN };
  static constexpr int LAST_LEVEL = 50;
  static constexpr int LEVELS_PER_REGION = 10;

  static constexpr Texts<6> region_name{"",           "The Cellar",    "Dark Cavern",
                                        "Decaying Forest", "Frozen Tundra", "Endless Sea"};
  static constexpr Texts<6> region_ost{"",
                                       "assets/audio/cellar.ogg",
                                       "assets/audio/cellar.ogg",
                                       "assets/audio/jungle.ogg",
                                       "assets/audio/frozen_tundra.ogg",
                                       "assets/audio/endless_sea.ogg"};
  static constexpr Texts<LAST_LEVEL + 1> roman_numeral{
      "",      "I",      "II",    "III",    "IV",    "V",      "VI",     "VII",    "VIII",
      "IX",    "X",      "XI",    "XII",    "XIII",  "XIV",    "XV",     "XVI",    "XVII",
      "XVIII", "XIX",    "XX",    "XXI",    "XXII",  "XXIII",  "XXIV",   "XXV",    "XXVI",
      "XXVII", "XXVIII", "XXIX",  "XXX",    "XXXI",  "XXXII",  "XXXIII", "XXXIV",  "XXXV",
      "XXXVI", "XXXVII", "XXXVIII", "XXXIX", "XL",   "XLI",    "XLII",   "XLIII",  "XLIV",
      "XLV",   "XLVI",   "XLVII", "XLVIII", "XLIX",  "L"};

  // Run state.
  int current_level = 1;
  int current_region = CELLAR;
  int level_up_points = 0;
  int skill_points = 0;
  int total_turns = 1;
  int crit_modifier = 2;
};

// The tables without run fields are constant: one shared instance each, for the names.
inline constexpr WeaponTable Weapon{};
inline constexpr ArmorTable Armor{};
inline constexpr OreTable Ore{};
inline constexpr ItemTable Item{};
inline constexpr SkillTable Skill{};

}  // namespace murk
