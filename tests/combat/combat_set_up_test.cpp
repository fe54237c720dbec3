// The set-up of a fight and the combat options: the enemy's panel, its full HP and bar, its
// own effect, the sprite coming in, and the stamina point and skill buttons of every turn.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

using CombatSetUp = GameTest;

// The figures on the panel are already net of the other side's defense: the Sea King's attack of
// 14 meets a defense of 0 and shows 14 damage, while the character's damage stops at 0 instead of
// going negative.
TEST_F(CombatSetUp, FillsTheEnemyPanelAndBringsTheEnemyIn) {
  start_fight("SEA_KING");
  EXPECT_EQ(run("text EnemyStats/EnemyName\nget Enemy.hp_current\ntext EnemyStats/HpBar/Text\n"
                "prop EnemyStats/HpBar width\nprop EnemyStats/HpBar/Text width\n"
                "prop EnemyStats/HpBar max\nprop EnemyStats/HpBar value\n"
                "text EnemyStats/Attack\ntext EnemyStats/Defense\ntext EnemyStats/Damage\n"
                "text EnemyStats/Hit\ntext EnemyStats/Crit\nprop RoomStage/EnemySprite image\n"
                "visible EnemyStats\nvisible CombatOptions\ntext PlayerStats/Damage"),
            "Sea King\n40\n40/40\n600\n600\n40\n40\n14\n12\n14\n90%\n50%\n"
            "assets/enemies/sea-king.webp\ntrue\ntrue\n0\n")
      << "the character's damage is against the Sea King's defense of 12";
  // The effects are numbered by enemy kind, so the loop over all 14 also catches an effect of
  // another enemy that was left showing.
  for (int kind = 0; kind < 14; ++kind) {
    EXPECT_EQ(run("shown RoomStage/EnemyEffect" + std::to_string(kind)),
              kind == EnemyTable::SEA_KING ? "true\n" : "false\n");
  }
}

// The waits add up to 0.89 s, where the sprite still plays show, and then to 0.91 s, where it
// idles. Quick Strike can be pressed from 0.1 s, so a blow may land while the enemy is still
// coming in.
TEST_F(CombatSetUp, TheEnemyComesInWithShowAndThenIdles) {
  pass_opening();
  run("set Enemy.current GIANT_RAT\ncall Main.show_room ENEMY\nadvance 0.1");
  EXPECT_EQ(run("prop EnemyStats/HpBar width\nprop RoomStage/EnemySprite animation\n"
                "pressable CombatOptions/QuickStrike\nadvance 0.79\n"
                "prop RoomStage/EnemySprite animation\nadvance 0.02\n"
                "prop RoomStage/EnemySprite animation"),
            "60\nshow\ntrue\nshow\nidle\n")
      << "the options come before the enemy has finished coming in";
}

TEST_F(CombatSetUp, AnEnemyThatCannotPierceTheArmourShowsNoDamage) {
  pass_opening();
  // The rat's attack is 1, so a single point of armour brings its damage to 1 - 1 = 0.
  run("set Player.current_armor_ore 1\nset Enemy.current GIANT_RAT\ncall Main.show_room ENEMY\n"
      "advance 0.1");
  EXPECT_EQ(run("text EnemyStats/Damage\ntext PlayerStats/Defense"), "0\n1\n");
}

// One row of the stamina test: the character before the room opens, and what the options make of
// it.
struct StaminaCase {
  int endurance;      // stamina_max is 1 + endurance
  int stamina;
  int bash;
  int stamina_after;  // the fight's first point included
  bool bash_enabled;
};

// The point is granted before the buttons are enabled. In the first row the maximum is 3, so
// stamina 1 becomes 2, which just pays for Bash; in the second, 0 becomes 1 and Bash stays
// disabled. Stamina above the maximum isn't cut back either: the last row keeps 5 and the bar
// reads 5/4.
TEST_F(CombatSetUp, TheOptionsGrantAPointBelowTheMaximumAndEnableWhatTheStaminaCovers) {
  const StaminaCase cases[] = {
      {2, 1, 1, 2, true},   // stamina equal to Bash's cost of 2 enables it
      {2, 0, 1, 1, false},
      {2, 3, 1, 3, true},   // at the maximum nothing is gained
      {3, 5, 1, 5, true},   // above it neither
  };
  pass_opening();
  for (const StaminaCase& c : cases) {
    // Stamina is written last before the room opens, so the options start from the row's own
    // value. Every row sets all the fields it depends on, which lets the cases share one game.
    run("set Player.endurance " + std::to_string(c.endurance) + "\nset Player.bash " +
        std::to_string(c.bash) + "\ncall PlayerStats.init\nset Player.stamina_current " +
        std::to_string(c.stamina) + "\nset Enemy.current GIANT_RAT\ncall Main.show_room ENEMY\n"
        "advance 0.1");
    EXPECT_EQ(run("get Player.stamina_current\nenabled CombatOptions/Bash\nvisible CombatOptions/Bash\n"
                  "text PlayerStats/StaminaBar/Text"),
              std::to_string(c.stamina_after) + "\n" + (c.bash_enabled ? "true" : "false") +
                  "\ntrue\n" + std::to_string(c.stamina_after) + "/" +
                  std::to_string(1 + c.endurance) + "\n")
        << "stamina " << c.stamina;
  }
}

TEST_F(CombatSetUp, OnlyAGainedPointRefreshesTheStats) {
  run("advance 3.5\nset Player.endurance 2\ncall PlayerStats.init");
  // Strength 4 shows in the attack figure only once the stats are refreshed.
  run("set Player.strength 4\nset Player.stamina_current 3");
  // Stamina 3 is already the maximum of 1 + 2, so no point is gained and the attack figure stays
  // at its old 1. From 2 a point is gained, and the refresh that follows brings the figure to 3.
  game().combat_options().init();
  EXPECT_EQ(run("text PlayerStats/Attack\nget Player.stamina_current"), "1\n3\n");
  run("set Player.stamina_current 2");
  game().combat_options().init();
  EXPECT_EQ(run("text PlayerStats/Attack\nget Player.stamina_current"), "3\n3\n");
}

struct ColumnsCase {
  int bash, double_strike, critical_strike, whirlwind;
  int columns;
};

// Quick Strike counts as a button too, and the columns are half the buttons, rounded up: 1 or 2
// buttons give 1 column, 3 or 4 give 2, and 5 give 3. A skill counts once whatever its level, so
// Whirlwind at level 3 makes 2 buttons and 1 column.
TEST_F(CombatSetUp, TheColumnsFollowTheNumberOfSkillsThatCanBeUsed) {
  const ColumnsCase cases[] = {
      {0, 0, 0, 0, 1}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 2}, {1, 1, 1, 0, 2}, {1, 1, 1, 1, 3},
      {0, 0, 0, 3, 1},  // one skill besides Quick Strike, whichever it is
  };
  for (const ColumnsCase& c : cases) {
    Player.bash = c.bash;
    Player.double_strike = c.double_strike;
    Player.critical_strike = c.critical_strike;
    Player.whirlwind = c.whirlwind;
    game().combat_options().init();
    EXPECT_EQ(run("prop CombatOptions columns"), std::to_string(c.columns) + "\n");
  }
  EXPECT_EQ(run("shown CombatOptions/QuickStrike\nenabled CombatOptions/QuickStrike"),
            "true\ntrue\n");
}

// The second init leaves the button of a skill at level 0 as the first one set it. It stays
// enabled even though stamina, 0 plus at most one point, no longer covers Bash's cost of 2.
TEST_F(CombatSetUp, ADrainedSkillKeepsItsButtonButNoLongerCounts) {
  Player.bash = 1;
  Player.stamina_current = 2;
  game().combat_options().init();
  Player.bash = 0;
  Player.stamina_current = 0;
  game().combat_options().init();
  EXPECT_EQ(run("shown CombatOptions/Bash\nenabled CombatOptions/Bash\nprop CombatOptions columns"),
            "true\ntrue\n1\n");
}

// No fight is started and no skill learned here, so this is the state the buttons have when the
// game is built.
TEST_F(CombatSetUp, SkillButtonsWaitHiddenUntilTheirSkillIsLearned) {
  for (const char* button : {"Bash", "DoubleStrike", "CriticalStrike", "Whirlwind"}) {
    EXPECT_EQ(run(std::string("shown CombatOptions/") + button), "false\n") << button;
  }
}

}  // namespace
}  // namespace murk
