// The enemy's reply through the driver with queued draws: its draws' boundaries, the damage
// against the character's defense, the stalemate, the character's death, and the two
// passive skills that act after the enemy's turn.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

class EnemyTurn : public GameTest {
 protected:
  // A Quick Strike that misses, so the enemy's turn follows the miss indicator; `draws` are
  // the enemy's (and the aura's aftermath needs none).
  void miss_then(const std::string& draws) {
    run("draw 100 " + draws + "\npress CombatOptions/QuickStrike\nadvance 0.9\nsounds");
  }
  // From the start of the enemy's turn to the end of its blow.
  std::string after_blow(const std::string& script) { return run("advance 0.3\n" + script); }
};

struct EnemyDrawCase {
  int hit_draw;
  int crit_draw;
  int hp_after;  // of 4, against the Skeleton Lord (attack 5) and a defense of 3
  const char* bar_animation;
};

TEST_F(EnemyTurn, TheEnemyHitsAtOrBelowItsChanceAndItsCritDoublesItsAttack) {
  const EnemyDrawCase cases[] = {
      {75, 31, 2, "shake"},  // hit 75%: 75 hits; crit 30%: 31 is ordinary, 5 - 3 = 2
      {75, 30, 0, "crit"},   // 5 * 2 - 3 = 7, and HP stops at 0
      {76, 0, 4, ""},        // a miss
  };
  for (const EnemyDrawCase& c : cases) {
    start_fight("SKELETON_LORD");
    run("set Player.current_armor_ore 3\ncall PlayerStats.init\nset Player.hp_current 4");
    miss_then(std::to_string(c.hit_draw) + " " + std::to_string(c.crit_draw));
    EXPECT_EQ(after_blow("get Player.hp_current\nprop PlayerStats/HpBar animation"),
              std::to_string(c.hp_after) + "\n" + c.bar_animation + "\n")
        << "draws " << c.hit_draw << " " << c.crit_draw;
    restart();
  }
}

TEST_F(EnemyTurn, AnEnemyBlowShowsItsDamageAndItsFlashAndBleedsTheCharacter) {
  start_fight("SKELETON_LORD");
  run("set Player.current_armor_ore 3\ncall PlayerStats.init\nset Player.hp_current 4\n"
      "set Player.vitality 5\ncall PlayerStats.init");
  miss_then("0 0");
  EXPECT_EQ(run("text PlayerStats/Hit\nprop RoomStage/EnemySprite animation\nadvance 0.1\nsounds\n"
                "text RoomStage/PlayerDamage\nprop RoomStage/PlayerDamage opacity\n"
                "prop RoomStage/Blood emitting\nprop PlayerStats/HpBar/HitEffect emitting\n"
                "shown EnemyStats/CritLabel\nshown EnemyStats/HitLabel\n"
                "text PlayerStats/HpBar/Text\nprop PlayerStats/HpBar value"),
            "79%\nattack\nassets/audio/critical_hit.ogg\nassets/audio/medium_hit.ogg\nend\n7\n1\n"
            "true\ntrue\ntrue\ntrue\n0/12\n0\n");
  EXPECT_EQ(run("advance 1\nprop RoomStage/PlayerDamage opacity\nprop RoomStage/PlayerDamage y"),
            "0.03125\n500\n")
      << "the player's damage fades where it stands";
}

TEST_F(EnemyTurn, AMissPlaysItsSoundAndTheOptionsComeBack) {
  start_fight("GIANT_RAT");
  miss_then("26");
  EXPECT_EQ(after_blow("sounds\nvisible CombatOptions\nprop RoomStage/EnemySprite animation\n"
                       "get Player.stamina_current"),
            "assets/audio/miss.ogg\nend\ntrue\nidle\n2\n");
}

TEST_F(EnemyTurn, AFatalBlowStartsTheDeathAndNothingElse) {
  start_fight("GIANT_RAT");
  run("set Player.hp_current 1\nset Global.current_level 22");
  miss_then("0 100");
  EXPECT_EQ(after_blow("get Player.hp_current\nvisible CombatOptions\nvisible EnemyStats\n"
                       "prop RoomStage/Music playing\nvisible RoomStage/EnemySprite\n"
                       "get ScreenShake._timer"),
            "0\nfalse\nfalse\nfalse\nfalse\n0.983333\n");
  EXPECT_EQ(run("advance 1\nvisible RoomStage\nvisible Death\ntext Death/Message\n"
                "visible CombatOptions\nprop RoomStage/Camera offset_x\nprop RoomStage/Camera offset_y"),
            "false\ntrue\nKilled by Giant Rat...\\n...on level XXII.\nfalse\n0\n0\n");
  EXPECT_EQ(run("press Death/Continue\nget Player.deaths\ntext LevelLabel\nget Enemy.current"),
            "1\nThe Cellar - Level 1-1\n0\n");
}

TEST_F(EnemyTurn, AHopelessFightEndsInAStalemate) {
  // Attack figure 1 (0 without the base attack) and defense 2 against the Giant Rat: every
  // enemy hit does 0, though the character's own blows would still do 1.
  start_fight("GIANT_RAT");
  run("set Player.current_armor_ore 2\ncall PlayerStats.init");
  miss_then("0 100");
  EXPECT_EQ(run("advance 0.1\nsounds\nvisible EnemyStats\nvisible CombatOptions\nshown RoomStage/Fog\n"
                "prop RoomStage opacity"),
            "assets/audio/no_damage.ogg\nend\nfalse\nfalse\nfalse\n1\n");
  EXPECT_EQ(run("advance 1\nvisible RoomStage\nprop RoomStage/EnemySprite animation\ntext Alert\n"
                "prop Alert y"),
            "false\nRESET\nAfter exchanging many blows\\nyou declare a stalemate.\n376\n");
  EXPECT_EQ(run("advance 3.05\nsounds\ntext Alert\nget Global.current_level\nget Player.hp_current\n"
                "text RoomStage/PlayerDamage\nget Enemy.current"),
            "assets/audio/descending_footsteps.ogg\nend\nDescending to\\nLevel II\n2\n4\n0\n0\n");
  EXPECT_EQ(run("advance 3\nvisible RoomChoice\nvisible CombatOptions"), "true\nfalse\n");
}

struct StalemateCase {
  const char* setup;
  bool stalemate;
};

TEST_F(EnemyTurn, TheStalemateNeedsBothSidesHelplessAndNoAura) {
  const StalemateCase cases[] = {
      {"set Player.current_armor_ore 2", true},
      {"set Player.current_armor_ore 1", false},  // the rat's crit of 2 would still hurt
      {"set Player.current_armor_ore 2\nset Player.strength 2", false},
      {"set Player.current_armor_ore 2\nset Player.deadly_aura 1", false},
  };
  for (const StalemateCase& c : cases) {
    start_fight("GIANT_RAT");
    run(std::string(c.setup) + "\ncall PlayerStats.init");
    miss_then("0 100");
    EXPECT_EQ(run("advance 0.1\nvisible EnemyStats"), c.stalemate ? "false\n" : "true\n") << c.setup;
    restart();
  }
}

TEST_F(EnemyTurn, DeadlyAuraStrikesAfterEveryTurnTheCharacterSurvives) {
  start_fight("SKELETON_LORD");  // 20 HP
  run("set Player.deadly_aura 2\nset Player.current_armor_ore 5\ncall PlayerStats.init");
  miss_then("0 100");  // a hit of 0: no stalemate with the aura learned
  EXPECT_EQ(after_blow("sounds\nvisible EnemyStats\nvisible CombatOptions"),
            "assets/audio/no_damage.ogg\nend\ntrue\nfalse\n");
  EXPECT_EQ(run("advance 0.99\nget Enemy.hp_current\nadvance 0.02\nsounds\nget Enemy.hp_current\n"
                "text RoomStage/Damage\ntext EnemyStats/HpBar/Text\nvisible CombatOptions\n"
                "advance 0.5\nvisible CombatOptions\nprop RoomStage/EnemySprite animation"),
            "20\nassets/audio/deadly_aura.ogg\nend\n18\n2\n18/20\nfalse\ntrue\nidle\n");
  miss_then("100");  // and after a miss as well
  EXPECT_EQ(run("advance 1.3\nget Enemy.hp_current"), "16\n");
}

struct RegeneratorCase {
  int level;
  int hp;  // of 4
  int hp_after;
};

TEST_F(EnemyTurn, RegeneratorHealsByItsLevelOnlyBesideTheAura) {
  const RegeneratorCase cases[] = {
      {3, 3, 6},  // one below the maximum ends two above it
      {3, 4, 4},  // at full HP it does nothing
      {1, 2, 3},
  };
  for (const RegeneratorCase& c : cases) {
    start_fight("SKELETON_LORD");
    run("set Player.deadly_aura 1\nset Player.regenerator " + std::to_string(c.level) +
        "\nset Player.hp_current " + std::to_string(c.hp) +
        "\nset Player.current_armor_ore 5\ncall PlayerStats.init");
    miss_then("100");
    EXPECT_EQ(run("advance 1.8\nget Player.hp_current\nprop PlayerStats/HpBar/HealEffect emitting"),
              std::to_string(c.hp_after) + "\n" + (c.hp_after != c.hp ? "true" : "false") + "\n")
        << "level " << c.level << ", HP " << c.hp;
    restart();
  }
  start_fight("GIANT_RAT");
  run("set Player.regenerator 3\nset Player.hp_current 2");
  miss_then("100");
  EXPECT_EQ(run("advance 2\nget Player.hp_current"), "2\n") << "no regeneration without the aura";
}

TEST_F(EnemyTurn, AnAuraThatKillsStillGivesThePointAndTheHealThenTheVictory) {
  start_fight("SKELETON_LORD");
  run("set Player.deadly_aura 1\nset Player.regenerator 1\nset Player.hp_current 3\n"
      "set Player.endurance 2\nset Player.current_armor_ore 5\ncall PlayerStats.init\n"
      "set Enemy.hp_current 1");
  miss_then("100");
  run("set Player.stamina_current 1");
  EXPECT_EQ(run("advance 1.8\nget Enemy.hp_current\nget Player.stamina_current\nget Player.hp_current\n"
                "visible CombatOptions\nsounds\nprop RoomStage/EnemySprite animation"),
            "0\n2\n4\nfalse\nassets/audio/miss.ogg\nassets/audio/deadly_aura.ogg\n"
            "assets/audio/skeleton_death.ogg\nend\ndeath\n");
  EXPECT_EQ(run("advance 0.8\nvisible Victory\ntext Victory/LootXP"),
            "true\nSkeleton Lord defeated: 48 XP gained!\n");
}

}  // namespace
}  // namespace murk
