// The loot screen: the rarity draw by region, the order of the offer's draws, the texts of
// both panels, the rule that never offers the item already worn, and the two buttons.
#include "screens/loot_selection.h"

#include <array>
#include <initializer_list>

#include "screen_fixture.h"

namespace murk {
namespace {

class LootScreen : public ScreenTest {
 protected:
  void SetUp() override { screen.show(); }
  // Checked here so that each test of the fixture is covered, and before the base's teardown runs.
  void TearDown() override {
    EXPECT_EQ(random.take_error(), "") << "every queued draw fits the range asked for";
    ScreenTest::TearDown();
  }

  // `init` draws as it builds the offer, so the queue is filled first, in the order asked for: the
  // type (0 a weapon, 1 an armour), the ore, then the kind.
  void offer(std::initializer_list<int> draws) {
    for (int draw : draws) random.queue_int(draw);
    screen.init();
  }
  // The five lines of one side, "Current" or "New". A line that is not visible reads "hidden", so
  // a comparison also checks which lines the type of item shows.
  std::array<std::string, 5> panel(const std::string& side) {
    std::array<std::string, 5> lines;
    int i = 0;
    for (const char* line : {"Name", "Damage", "Hit", "Crit", "Defense"}) {
      const std::string path = side + "/" + line;
      lines[i++] = screen.at(path).visible() ? text(screen, path) : "hidden";
    }
    return lines;
  }

  LootSelection screen{random, counted()};
};

using Lines = std::array<std::string, 5>;

// Rates are summed from the highest tier down, and the first sum above the draw wins. Region 1 has
// 20, 30 and 50 for tiers 2, 1 and 0: draws 1 to 19 give tier 2, 20 to 49 tier 1, and 50 to 99
// tier 0. At 100 no sum is above the draw, and tier 0 is what remains.
TEST_F(LootScreen, EachRegionDrawsItsTiersByTheRunningSum) {
  // Per 100 draws, tiers 0 to 5: the highest tier with a rate wins one draw fewer than its
  // rate, tier 0 one more.
  const std::array<std::array<int, 6>, 6> expected{{
      {},
      {51, 30, 19, 0, 0, 0},
      {31, 40, 20, 9, 0, 0},
      {11, 20, 40, 20, 9, 0},
      {1, 10, 30, 30, 20, 9},
      {1, 0, 20, 30, 30, 19},
  }};
  // The table is indexed by region, so its empty first row only fills place 0. Each draw from 1 to
  // 100 is made once, which makes the counts exact rather than a sample.
  for (int region = 1; region <= 5; ++region) {
    Global.current_region = region;
    std::array<int, 6> counts{};
    for (int draw = 1; draw <= 100; ++draw) {
      random.queue_int(draw);
      counts[screen.get_item_rarity()] += 1;
    }
    EXPECT_EQ(counts, expected[region]) << "region " << region;
  }
}

struct Boundary {
  int region;
  int draw;
  int tier;
};

TEST_F(LootScreen, TheRunningSumMustExceedTheDraw) {
  // The draws on both sides of each step. In region 4 the top tier's sum is 10: a draw of 9 is
  // below it and gives tier 5, while 10 is not and goes on to tier 4, whose sum is 30.
  const Boundary cases[] = {
      {1, 1, 2},  {1, 19, 2}, {1, 20, 1}, {1, 49, 1}, {1, 50, 0}, {1, 100, 0},
      {4, 9, 5},  {4, 10, 4}, {4, 29, 4}, {4, 30, 3}, {4, 99, 1}, {4, 100, 0},
      {5, 19, 5}, {5, 20, 4}, {5, 79, 3}, {5, 80, 2}, {5, 99, 2}, {5, 100, 0},
  };
  for (const Boundary& c : cases) {
    Global.current_region = c.region;
    random.queue_int(c.draw);
    EXPECT_EQ(screen.get_item_rarity(), c.tier) << "region " << c.region << ", draw " << c.draw;
  }
}

TEST_F(LootScreen, AWeaponOfferDrawsTheTypeThenTheOreThenTheKind) {
  // A mark that a weapon offer must leave as it is.
  screen.new_armor_type = 4;
  // The ore and the kind go through the same tiers. By region 1's rates 19 gives tier 2, steel,
  // and 49 gives tier 1, the shortsword; swapping the two draws would give another item.
  offer({0, 19, 49});
  EXPECT_EQ(Player.inventory_type, PlayerRecord::WEAPON);
  EXPECT_EQ(screen.item_type, LootSelection::WEAPON);
  EXPECT_EQ(screen.new_weapon_ore_type, OreTable::STEEL);
  EXPECT_EQ(screen.new_weapon_type, WeaponTable::SHORTSWORD);
  EXPECT_EQ(screen.new_armor_type, 4) << "the armour pair is left alone";
  EXPECT_EQ(panel("Current"),
            (Lines{"Bronze Dagger", "Damage: 0", "Hit chance: 75%", "Crit chance: 25%", "hidden"}));
  EXPECT_EQ(panel("New"), (Lines{"Steel Shortsword", "Damage: 3", "Hit chance: 70%",
                                 "Crit chance: 20%", "hidden"}));
  EXPECT_EQ(button(screen, "New/Take").text, "TAKE");
}

TEST_F(LootScreen, AnArmourOfferShowsOnlyDefense) {
  Player.current_armor = ArmorTable::SCALE_MAIL;
  Player.current_armor_ore = OreTable::SILVER;
  Global.current_region = 3;
  // By region 3's rates, 9 is the last draw of tier 4, mithril, and 10 the first of tier 3, the
  // light plate.
  offer({1, 9, 10});
  EXPECT_EQ(Player.inventory_type, PlayerRecord::ARMOR);
  EXPECT_EQ(screen.item_type, LootSelection::ARMOR);
  EXPECT_EQ(panel("Current"), (Lines{"Silver Scale Mail", "hidden", "hidden", "hidden",
                                     "Defense: 5"}));
  EXPECT_EQ(panel("New"), (Lines{"Mithril Light Plate", "hidden", "hidden", "hidden",
                                 "Defense: 7"}));
  EXPECT_EQ(button(screen, "New/Take").text, "TAKE");
}

// What is worn, the draws made, and the name the offer must then show.
struct Match {
  const char* what;
  int region;
  int type;
  int equipped_ore;
  int equipped_kind;
  int ore_draw;
  int kind_draw;
  const char* offered;
};

// Only a match of both ore and kind is changed, and only its ore moves, by one tier. In the first
// case 19 and 50 draw the Steel Dagger already worn, so it becomes silver, a tier region 1 does
// not draw. Titanite has no tier above it and goes down to mithril.
TEST_F(LootScreen, TheItemAlreadyWornIsNeverOffered) {
  const Match cases[] = {
      {"a match is raised, past what the region draws", 1, PlayerRecord::WEAPON,
       OreTable::STEEL, WeaponTable::DAGGER, 19, 50, "Silver Dagger"},
      {"a match at the top tier is lowered", 5, PlayerRecord::WEAPON, OreTable::TITANITE,
       WeaponTable::ZWEIHANDER, 1, 1, "Mithril Zweihander"},
      {"the same kind of a lower tier comes as drawn", 1, PlayerRecord::WEAPON, OreTable::STEEL,
       WeaponTable::DAGGER, 50, 50, "Bronze Dagger"},
      {"the same tier of another kind comes as drawn", 1, PlayerRecord::WEAPON, OreTable::STEEL,
       WeaponTable::DAGGER, 19, 49, "Steel Shortsword"},
      {"an armour match is raised", 1, PlayerRecord::ARMOR, OreTable::BRONZE,
       ArmorTable::LIGHT_MAIL, 50, 50, "Iron Light Mail"},
      {"an armour match at the top tier is lowered", 5, PlayerRecord::ARMOR, OreTable::TITANITE,
       ArmorTable::GREAT_PLATE, 1, 1, "Mithril Great Plate"},
  };
  for (const Match& c : cases) {
    reset_records();
    Global.current_region = c.region;
    const bool weapon = c.type == PlayerRecord::WEAPON;
    // References to the slot the case is about, so that the same two assignments equip a weapon or
    // an armour. They must be made before `offer`, which compares the draw with what is worn.
    int& ore = weapon ? Player.current_weapon_ore : Player.current_armor_ore;
    int& kind = weapon ? Player.current_weapon : Player.current_armor;
    ore = c.equipped_ore;
    kind = c.equipped_kind;
    // The record's type doubles as the type draw, so `PlayerRecord::WEAPON` and `ARMOR` must stay
    // equal to the 0 and 1 that the screen draws for them.
    offer({c.type, c.ore_draw, c.kind_draw});
    EXPECT_EQ(text(screen, "New/Name"), c.offered) << c.what;
  }
}

TEST_F(LootScreen, TakeReplacesTheEquipmentEvenWithAWorseItem) {
  Player.current_weapon = WeaponTable::ZWEIHANDER;
  Player.current_weapon_ore = OreTable::TITANITE;
  Player.current_armor = ArmorTable::FULL_PLATE;
  // Draws a Bronze Longsword, far below the worn Titanite Zweihander, to show that Take does not
  // compare the two.
  offer({0, 50, 19});
  EXPECT_TRUE(press(screen, "New/Take"));
  EXPECT_EQ(Player.current_weapon, WeaponTable::LONGSWORD);
  EXPECT_EQ(Player.current_weapon_ore, OreTable::BRONZE);
  EXPECT_EQ(Player.current_armor, ArmorTable::FULL_PLATE);
  EXPECT_EQ(calls, 1);

  // A second offer on the same screen, now a Steel Light Mail. The count goes on from the first
  // Take, so one more call makes it 2.
  offer({1, 19, 50});
  EXPECT_TRUE(press(screen, "New/Take"));
  EXPECT_EQ(Player.current_armor, ArmorTable::LIGHT_MAIL);
  EXPECT_EQ(Player.current_armor_ore, OreTable::STEEL);
  EXPECT_EQ(Player.current_weapon, WeaponTable::LONGSWORD) << "an armour leaves the weapon";
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(sounds().empty());
}

TEST_F(LootScreen, KeepChangesNothing) {
  // Draws of 1 offer tier 2 in both ore and kind, better than the Bronze Dagger worn, so an item
  // taken by mistake would show. Keep still calls back once, as Take does.
  offer({0, 1, 1});
  EXPECT_TRUE(press(screen, "Current/Keep"));
  EXPECT_EQ(Player.current_weapon, WeaponTable::DAGGER);
  EXPECT_EQ(Player.current_weapon_ore, OreTable::BRONZE);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace murk
