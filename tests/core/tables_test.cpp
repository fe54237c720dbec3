// The content tables: the figures the rules lean on at their edges.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "core/records.h"
#include "core/tables.h"
#include "platform/headless/queued_random.h"

namespace murk {
namespace {

// Pins chosen entries of the content tables, mainly first, last and extreme ones, and the
// relations between tables that the rules depend on. Most tests only read constants. The region
// test is different: it moves the global level and feeds queued draws to the enemy choice, then
// compares what came out with the list kept for the region, so it must put the level back when it
// is done.
TEST(Tables, WeakestAndStrongestEnemies) {
  EXPECT_EQ(EnemyTable::enemy_name[EnemyTable::GIANT_RAT], "Giant Rat");
  EXPECT_EQ(EnemyTable::defense[EnemyTable::GIANT_RAT], 0);
  EXPECT_EQ(EnemyTable::hp_max[EnemyTable::GIANT_RAT], 4);
  const int sea_king = EnemyTable::SEA_KING;
  EXPECT_EQ(EnemyTable::enemy_name[sea_king], "Sea King");
  EXPECT_EQ(EnemyTable::hp_max[sea_king], 40);
  EXPECT_EQ(EnemyTable::attack[sea_king], 14);
  EXPECT_EQ(EnemyTable::defense[sea_king], 12);
  EXPECT_EQ(EnemyTable::hit_chance[sea_king], 90);
  EXPECT_EQ(EnemyTable::crit_chance[sea_king], 50);
  EXPECT_EQ(EnemyTable::xp[sea_king], 156);
}

TEST(Tables, EnemyPicturesAreDistinctAndPlaced) {
  std::set<std::string> buttons;
  // A set drops duplicates, so two kinds sharing a picture would bring the size below 14.
  for (int kind = 0; kind < EnemyTable::COUNT; ++kind) buttons.insert(EnemyTable::button_image(kind));
  EXPECT_EQ(buttons.size(), 14u) << "a button picture names its enemy kind";
  EXPECT_EQ(EnemyTable::image(EnemyTable::GIANT_RAT), "assets/enemies/giant-rat.webp");
  EXPECT_EQ(EnemyTable::button_image(EnemyTable::GIANT_RAT), "assets/enemies/button/giant-rat.webp");
}

// What a region's pictures are let go and loaded ahead by: every enemy that any draw of any
// of its levels offers, and nothing more.
TEST(Tables, EnemiesMetInARegionAreThoseItsLevelsOffer) {
  // The enemy choice takes no level argument and reads it from Global, so the loop has to change
  // shared state; it is restored at the end for the tests that follow.
  const int saved_level = Global.current_level;
  QueuedRandom random;
  for (int region = GlobalState::CELLAR; region <= GlobalState::ENDLESS_SEA; ++region) {
    SCOPED_TRACE(GlobalState::region_name[region]);
    std::set<int> offered;
    // Levels count from 1 and regions follow each other without a gap: with ten levels to a
    // region, region 2 would cover 11 to 20.
    for (int level = (region - 1) * GlobalState::LEVELS_PER_REGION + 1;
         level <= region * GlobalState::LEVELS_PER_REGION; ++level) {
      Global.current_level = level;
      for (int draw = 0; draw <= 10; ++draw) {
        // Emptied before each draw, so that one left unused by the last call cannot answer for
        // this one.
        random.clear();
        random.queue_int(draw);
        offered.insert(EnemyTable::get_type(random));
      }
    }
    const std::vector<int> met = EnemyTable::met_in_region(region);
    // Equality of the sets checks both directions: no enemy on offer is left out of the list, and
    // none is listed that cannot appear. Sets hide repeats, so the next check compares sizes.
    EXPECT_EQ(std::set<int>(met.begin(), met.end()), offered);
    EXPECT_EQ(std::set<int>(met.begin(), met.end()).size(), met.size()) << "each kind once";
    // The order of the list matters in one place: the region's boss comes last.
    EXPECT_EQ(met.back(), EnemyTable::region_boss[region]);
  }
  Global.current_level = saved_level;
}

TEST(Tables, RomanNumerals) {
  // The index is the level itself, so entry 0 exists but is empty. The others cover the
  // subtractive forms (IV, IX, XL) and the longest spelling here, XXXVIII.
  const std::pair<int, const char*> cases[] = {{0, ""},     {1, "I"},     {4, "IV"},  {9, "IX"},
                                               {14, "XIV"}, {21, "XXI"},  {22, "XXII"},
                                               {38, "XXXVIII"}, {40, "XL"}, {49, "XLIX"}, {50, "L"}};
  for (const auto& [level, numeral] : cases) {
    EXPECT_EQ(GlobalState::roman_numeral[level], numeral) << level;
  }
}

TEST(Tables, WeaponsArmourAndOres) {
  EXPECT_EQ(WeaponTable::crit_chance[WeaponTable::ZWEIHANDER], 0);
  EXPECT_EQ(*std::max_element(WeaponTable::hit_chance.begin(), WeaponTable::hit_chance.end()),
            WeaponTable::hit_chance[WeaponTable::DAGGER]);
  EXPECT_EQ(WeaponTable::hit_chance[WeaponTable::DAGGER], 75);
  // The values run from 0 for the poorest ore and armor to 10 for the best, which is why a new
  // player in Bronze Light Mail shows a defense of 0.
  EXPECT_EQ(ItemTable::value(OreTable::TITANITE, ArmorTable::GREAT_PLATE), 10);
  EXPECT_EQ(ItemTable::value(OreTable::BRONZE, ArmorTable::LIGHT_MAIL), 0);
  EXPECT_EQ(ItemTable::value(OreTable::TITANITE, WeaponTable::ZWEIHANDER), 10);
}

TEST(Tables, RegionRatesAndCorruption) {
  for (int region = 1; region <= 5; ++region) {
    const auto& rates = ItemTable::region_rarity_rate[region];
    // The rates are percentages, so a changed rate must be balanced by another in the same region
    // to keep the sum at 100.
    EXPECT_EQ(std::accumulate(rates.begin(), rates.end(), 0), 100) << "region " << region;
  }
  // Region 1 never gives the three highest rarity indexes.
  EXPECT_EQ(ItemTable::region_rarity_rate[1][3] + ItemTable::region_rarity_rate[1][4] +
                ItemTable::region_rarity_rate[1][5],
            0);
  EXPECT_EQ(RoomTable::region_corrupted_chance[1], 0);
  EXPECT_EQ(RoomTable::region_corrupted_chance[5], 20);
  EXPECT_EQ(GlobalState::region_ost[1], GlobalState::region_ost[2]);
}

TEST(Tables, SkillLevelTables) {
  EXPECT_EQ(SkillTable::quick_strike_level_descriptions[0], "");
  for (const auto* texts : SkillTable::level_descriptions) {
    // The texts are indexed by skill level from 0, not learned, to MAX, hence one entry more than
    // MAX. A new skill level needs a new text in every list.
    EXPECT_EQ(texts->size(), static_cast<std::size_t>(SkillTable::MAX + 1));
  }
  EXPECT_EQ(SkillTable::whirlwind_attacks[SkillTable::MAX], 5);
  EXPECT_EQ(SkillTable::deadly_aura_level_descriptions[SkillTable::MAX],
            "Deal 3 damage on enemy attack.");
  EXPECT_EQ(SkillTable::stamina_cost[SkillTable::WHIRLWIND], 5);
}

}  // namespace
}  // namespace murk
