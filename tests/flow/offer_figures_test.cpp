// The figures an offer card shows are the blows its fight deals: for the boss of each region,
// against a character of some strength and armour, the ordinary and critical blows of both
// sides in the fight that follows take exactly the HP that the card said they would.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

using OfferFiguresTest = GameTest;

int number(const std::string& answer) { return std::stoi(answer); }

struct BossCase {
  int level;
  int strength;
  int armor_ore;
};

TEST_F(OfferFiguresTest, TheCardsBlowsAreTheFightsBlows) {
  const BossCase cases[] = {{10, 5, 0}, {20, 9, 1}, {30, 14, 2}, {40, 20, 3}, {50, 24, 4}};
  for (const BossCase& boss : cases) {
    SCOPED_TRACE("level " + std::to_string(boss.level));
    restart();
    pass_opening();
    run("set Global.current_level " + std::to_string(boss.level) + "\nset Global.current_region " +
        std::to_string(boss.level / 10) + "\nset Player.strength " + std::to_string(boss.strength) +
        "\nset Player.current_armor_ore " + std::to_string(boss.armor_ore) +
        "\ncall Main.init\ncall Main.show_room_choice\nhover RoomChoice/Room2");
    const int damage = number(text("OfferFigures/Damage"));
    const int critical = number(text("OfferFigures/CriticalDamage"));
    const int its_damage = number(text("OfferFigures/ItsDamage"));
    const int its_critical = number(text("OfferFigures/ItsCriticalDamage"));
    EXPECT_EQ(number(text("OfferFigures/HP")), number(run("press RoomChoice/Room2\nadvance 2.5\n"
                                                          "get Enemy.hp_current")));
    run("set Player.hp_current 500");

    auto exchange = [&](const std::string& ours, const std::string& its, int dealt, int taken) {
      const int enemy_hp = number(get("Enemy.hp_current"));
      run("draw " + ours + " " + its + "\npress CombatOptions/QuickStrike\nadvance 0.2");
      EXPECT_EQ(enemy_hp - number(get("Enemy.hp_current")), dealt);
      const int hp = number(get("Player.hp_current"));
      run("advance 2");
      EXPECT_EQ(hp - number(get("Player.hp_current")), taken);
    };
    exchange("0 100", "0 100", damage, its_damage);
    exchange("0 0", "0 0", critical, its_critical);
  }
}

}  // namespace
}  // namespace murk
