// The anvil: its before-and-after lines, the top tier, and the three buttons.
#include "screens/upgrade.h"

#include "screen_fixture.h"

namespace murk {
namespace {

// Keeps one shown anvil for each test; equip puts a chosen weapon and armour in the record before
// init redraws the screen, so the lines and buttons read afterwards belong to that equipment.
class AnvilScreen : public ScreenTest {
 protected:
  // Without this no press would succeed, since only a visible button takes one and equip redraws
  // without showing.
  void SetUp() override { screen.show(); }
  void equip(int weapon_ore, int weapon, int armor_ore, int armor) {
    Player.current_weapon_ore = weapon_ore;
    Player.current_weapon = weapon;
    Player.current_armor_ore = armor_ore;
    Player.current_armor = armor;
    screen.init();
  }

  Upgrade screen{audio, counted()};
};

// A line's number is the ore's tier plus the kind's rank, counted from 0: Mithril 4 and Claymore 4
// give 8 Attack, and one tier more gives 9. At Titanite both halves of the line are equal and the
// button refuses presses.
struct Equipment {
  int weapon_ore, weapon, armor_ore, armor;
  const char* weapon_line;
  const char* armor_line;
  bool weapon_upgradable, armor_upgradable;
};

TEST_F(AnvilScreen, EachRowShowsTheItemBeforeAndAfter) {
  const Equipment cases[] = {
      {OreTable::BRONZE, WeaponTable::DAGGER, OreTable::BRONZE, ArmorTable::LIGHT_MAIL,
       "Bronze Dagger: 0 Attack -> Iron Dagger: 1 Attack",
       "Bronze Light Mail: 0 Defense -> Iron Light Mail: 1 Defense", true, true},
      {OreTable::MITHRIL, WeaponTable::CLAYMORE, OreTable::SILVER, ArmorTable::CHAIN_MAIL,
       "Mithril Claymore: 8 Attack -> Titanite Claymore: 9 Attack",
       "Silver Chain Mail: 4 Defense -> Mithril Chain Mail: 5 Defense", true, true},
      {OreTable::TITANITE, WeaponTable::ZWEIHANDER, OreTable::STEEL, ArmorTable::FULL_PLATE,
       "Titanite Zweihander: 10 Attack -> Titanite Zweihander: 10 Attack",
       "Steel Full Plate: 6 Defense -> Silver Full Plate: 7 Defense", false, true},
      {OreTable::TITANITE, WeaponTable::DAGGER, OreTable::TITANITE, ArmorTable::GREAT_PLATE,
       "Titanite Dagger: 5 Attack -> Titanite Dagger: 5 Attack",
       "Titanite Great Plate: 10 Defense -> Titanite Great Plate: 10 Defense", false, false},
  };
  for (const Equipment& c : cases) {
    equip(c.weapon_ore, c.weapon, c.armor_ore, c.armor);
    EXPECT_EQ(text(screen, "Weapon/Text"), c.weapon_line);
    EXPECT_EQ(text(screen, "Armor/Text"), c.armor_line);
    EXPECT_EQ(button(screen, "Weapon/Upgrade").pressable(), c.weapon_upgradable) << c.weapon_line;
    EXPECT_EQ(button(screen, "Armor/Upgrade").pressable(), c.armor_upgradable) << c.armor_line;
    // Holds even in the last case, where neither item can be upgraded, so the player can still
    // leave.
    EXPECT_TRUE(button(screen, "Skip").pressable());
  }
}

TEST_F(AnvilScreen, AnUpgradeRaisesTheTierAndKeepsTheKind) {
  equip(OreTable::SILVER, WeaponTable::LONGSWORD, OreTable::MITHRIL, ArmorTable::SCALE_MAIL);
  EXPECT_TRUE(press(screen, "Weapon/Upgrade"));
  EXPECT_EQ(Player.current_weapon_ore, OreTable::MITHRIL);
  EXPECT_EQ(Player.current_weapon, WeaponTable::LONGSWORD);
  EXPECT_EQ(calls, 1);

  // Redraws from the raised weapon tier before the second press; calls is not reset, so it goes on
  // to 2.
  screen.init();
  EXPECT_TRUE(press(screen, "Armor/Upgrade"));
  EXPECT_EQ(Player.current_armor_ore, OreTable::TITANITE);
  EXPECT_EQ(Player.current_armor, ArmorTable::SCALE_MAIL);
  // The armour's upgrade must leave the weapon's tier where the first press put it.
  EXPECT_EQ(Player.current_weapon_ore, OreTable::MITHRIL);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(sounds(),
            (std::vector<std::string>{"assets/audio/anvil.ogg", "assets/audio/anvil.ogg"}));
}

TEST_F(AnvilScreen, NoTierPassesTheTop) {
  equip(OreTable::TITANITE, WeaponTable::DAGGER, OreTable::TITANITE, ArmorTable::LIGHT_MAIL);
  // Called directly because the buttons are not pressable at the top tier, so a press would never
  // reach the methods' own limit.
  screen.upgrade_weapon();
  screen.upgrade_armor();
  EXPECT_EQ(Player.current_weapon_ore, OreTable::TITANITE);
  EXPECT_EQ(Player.current_armor_ore, OreTable::TITANITE);
}

TEST_F(AnvilScreen, SkipChangesNothing) {
  equip(OreTable::IRON, WeaponTable::DAGGER, OreTable::IRON, ArmorTable::LIGHT_MAIL);
  EXPECT_TRUE(press(screen, "Skip"));
  EXPECT_EQ(Player.current_weapon_ore, OreTable::IRON);
  EXPECT_EQ(Player.current_armor_ore, OreTable::IRON);
  // Skipping still reports back through the callback, though it starts no sound and leaves both
  // tiers alone.
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace murk
