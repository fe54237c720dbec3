// The stats refresh: the derived statistics and every text and bar of the player panel.
#include <gtest/gtest.h>

#include <functional>

#include "core/player_stats.h"
#include "core/records.h"
#include "core/ui_kit.h"

namespace murk {
namespace {

// Checks that a refresh of the player panel derives its figures from the global records and shows
// them, and that starting a new run rewrites the right part of those records. A case first changes
// the records through its arrange function; panel.init() then derives the maxima and combat
// figures and fills the texts and bars, which are compared with this struct. The same cases run a
// second time over a panel that was refreshed before. Because the records are shared by the whole
// process, tests reset them first, and the order of reset, arrange and init matters.
struct Expected {
  const char* hp_text;
  double hp_width;
  const char* stamina_text;
  const char* attack;
  const char* defense;
  const char* damage;
  const char* hit;
  const char* crit;
};

// The change is a function and not a set of values because it must run after SetUp has reset the
// records; the cases themselves are built long before that.
struct Case {
  const char* name;
  std::function<void()> arrange;
  Expected expected;
};

// The cast is unchecked, so the path must lead to a Label; a bar's own path would not do, only its
// "Text" child.
std::string text(PlayerStats& panel, const char* path) {
  return static_cast<Label&>(panel.at(path)).text;
}

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Case. Without it a
// failure would print the raw bytes of the parameter.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StatsRefresh : public ::testing::TestWithParam<Case> {
 protected:
  // Reset on both sides: before, so that earlier tests do not leak in, and after, so that a case's
  // changes do not reach tests without this fixture.
  void SetUp() override { reset_records(); }
  void TearDown() override { reset_records(); }
};

TEST_P(StatsRefresh, DerivesAndShows) {
  const Case& c = GetParam();
  c.arrange();
  PlayerStats panel;
  panel.init();
  const Expected& e = c.expected;
  EXPECT_EQ(text(panel, "HpBar/Text"), e.hp_text);
  // The bar is 15 wide per point of maximum HP, whatever the current HP: 60 for 4 and 90 for 6.
  EXPECT_EQ(panel.hp_bar().width(), e.hp_width);
  EXPECT_EQ(ui::bar_text(panel.hp_bar()).size.x, e.hp_width) << "the text is as wide as its bar";
  EXPECT_EQ(text(panel, "StaminaBar/Text"), e.stamina_text);
  EXPECT_EQ(text(panel, "Attack"), e.attack);
  EXPECT_EQ(text(panel, "Defense"), e.defense);
  EXPECT_EQ(text(panel, "Damage"), e.damage);
  EXPECT_EQ(text(panel, "Hit"), e.hit);
  EXPECT_EQ(text(panel, "Crit"), e.crit);
}

// Every text of the panel, bars and all.
constexpr const char* PANEL_TEXTS[] = {"Level",     "XpBar/Text", "HpBar/Text", "StaminaBar/Text",
                                       "Strength",  "Dexterity",  "Vitality",   "Endurance",
                                       "Weapon",    "Armor",      "Attack",     "Defense",
                                       "Damage",    "Hit",        "Crit"};

// A refresh rewrites only the texts whose figures changed since the last: over an earlier
// refresh, and over a blow's chances shown meanwhile, it leaves the panel as a fresh panel's
// first refresh does.
TEST_P(StatsRefresh, ShowsTheSameOverAnEarlierRefresh) {
  PlayerStats earlier;
  earlier.init();
  // Puts chances on the panel that no refresh derived. A refresh that compared only its own last
  // figures would find 79 and 30 unchanged and leave 99 and 98 standing.
  earlier.show_chances(99, 98);
  GetParam().arrange();
  earlier.init();
  // A new panel has no earlier figures to compare with, so its first refresh serves as the
  // reference.
  PlayerStats fresh;
  fresh.init();
  for (const char* path : PANEL_TEXTS) EXPECT_EQ(text(earlier, path), text(fresh, path)) << path;
}

// Each case's name becomes part of a test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatsRefresh,
    ::testing::Values(
        Case{"process_start", [] {}, {"4/4", 60, "2/2", "1", "0", "1", "79%", "30%"}},
        Case{"strength_two_and_three_add_one",
             [] { Player.strength = 3; },
             {"4/4", 60, "2/2", "2", "0", "2", "79%", "30%"}},
        Case{"strength_four_adds_two",
             [] { Player.strength = 4; },
             {"4/4", 60, "2/2", "3", "0", "3", "79%", "30%"}},
        Case{"damage_never_below_zero",
             [] { Enemy.current = EnemyTable::KRAKEN; },
             {"4/4", 60, "2/2", "1", "0", "0", "79%", "30%"}},
        Case{"chances_are_not_capped",
             [] {
               // Dexterity adds 4 to the hit chance per point: 75 + 40 = 115, and Focus 3 brings
               // it to 145.
               Player.dexterity = 10;
               Player.focus = 3;
               Player.critical_eye = 3;
             },
             {"4/4", 60, "2/2", "1", "0", "1", "145%", "105%"}},
        Case{"overcharged_hp_shows_its_true_value",
             [] { Player.hp_current = 6; },
             {"6/4", 60, "2/2", "1", "0", "1", "79%", "30%"}},
        Case{"lowered_vitality_keeps_current_hp",
             [] {
               // Vitality 2 gives a maximum of 6. The refresh must not cut the 8 current HP down
               // to it, so the text reads 8/6 while the width follows the maximum.
               Player.vitality = 2;
               Player.hp_current = 8;
             },
             {"8/6", 90, "2/2", "1", "0", "1", "79%", "30%"}},
        Case{"equipment_and_iron_skin",
             [] {
               // The weapon's 10 plus 1 gives attack 11; the armor's 10 plus 2 from Iron Skin
               // gives defense 12. Against the Sea King's defense of 12 the damage would be -1 and
               // shows as 0.
               Player.current_weapon = WeaponTable::ZWEIHANDER;
               Player.current_weapon_ore = OreTable::TITANITE;
               Player.current_armor = ArmorTable::GREAT_PLATE;
               Player.current_armor_ore = OreTable::TITANITE;
               Player.iron_skin = 2;
               Player.endurance = 3;
               Enemy.current = EnemyTable::SEA_KING;
             },
             {"4/4", 60, "2/4", "11", "12", "0", "54%", "5%"}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(StatsRefreshPanel, ShowsTheWholeRecordAtProcessStart) {
  reset_records();
  Player.xp_to_next_level = 1;
  PlayerStats panel;
  panel.init();
  EXPECT_EQ(text(panel, "Level"), "Level: 1");
  EXPECT_EQ(text(panel, "XpBar/Text"), "0/1");
  for (const char* attribute : {"Strength", "Dexterity", "Vitality", "Endurance"}) {
    EXPECT_EQ(text(panel, attribute), "1") << attribute;
  }
  EXPECT_EQ(text(panel, "Weapon"), "Bronze Dagger");
  EXPECT_EQ(text(panel, "Armor"), "Bronze Light Mail");
  // The maxima are read from the record, not the panel, because the refresh writes what it derives
  // back there.
  EXPECT_EQ(Player.hp_max, 4);
  EXPECT_EQ(Player.stamina_max, 2);
  EXPECT_EQ(panel.hp_bar().filled_fraction(), 1.0);
}

TEST(NewRun, WritesItsValuesAndKeepsWhatARunCarriesOver) {
  reset_records();
  // The values differ from those of a fresh start, so a field that the call leaves alone can be
  // told from one that it writes.
  Global.current_level = 37;
  Global.current_region = 4;
  Global.level_up_points = 2;
  Global.skill_points = 1;
  Global.total_turns = 40;
  Player.level = 9;
  Player.xp = 30;
  Player.vitality = 5;
  Player.hp_current = 1;
  Player.bash = 3;
  Player.current_weapon_ore = OreTable::MITHRIL;
  Enemy.current = EnemyTable::KRAKEN;
  write_new_run_values();
  EXPECT_EQ(Global.current_level, 1);
  EXPECT_EQ(Global.current_region, 1);
  EXPECT_EQ(Player.level, 1);
  EXPECT_EQ(Player.xp, 0);
  EXPECT_EQ(Player.vitality, 1);
  // Current HP and stamina start at the maxima for Vitality 1 and Endurance 1, not at the old
  // run's values.
  EXPECT_EQ(Player.hp_current, 4);
  EXPECT_EQ(Player.stamina_current, 2);
  EXPECT_EQ(Player.deaths, 1);
  EXPECT_EQ(Player.bash, 0);
  EXPECT_EQ(Player.quick_strike, 1);
  EXPECT_EQ(Player.current_weapon_ore, OreTable::BRONZE);
  // From here on come the fields that a new run keeps: unspent points, the turn count and the
  // current enemy.
  EXPECT_EQ(Global.level_up_points, 2);
  EXPECT_EQ(Global.skill_points, 1);
  EXPECT_EQ(Global.total_turns, 40);
  EXPECT_EQ(Enemy.current, EnemyTable::KRAKEN);
  // There is no fixture here to clean up. EXPECT failures do not end the test, so this line is
  // reached even after one.
  reset_records();
}

}  // namespace
}  // namespace murk
