// The player's blow through the driver with queued draws: the draws' boundaries, the damage
// and its sounds and feedback, the kill, the stun, and the multi-strike counters across a
// miss, a kill and the next fight.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

// Plays single blows and whole skill sequences through the scripted driver and compares the
// answers of a script as one string, a line for each query. A test opens a fight, writes the
// records it needs, then lets blow() queue the draws and press the button; the draws are taken in
// order, so their places carry the meaning. A hit takes a hit draw, a crit draw and then what
// follows, such as a stun draw or the enemy's hit draw, while a miss skips the crit draw. Effects
// and turns run on game time, so "advance" decides which moment is seen.
class PlayerAttack : public GameTest {
 protected:
  // Presses a skill button with the draws the blow (and what follows it) will take.
  std::string blow(const std::string& button, const std::string& draws) {
    return run("draw " + draws + "\npress CombatOptions/" + button);
  }
  std::string sounds() { return run("sounds"); }
  // Writes the bare record field and refreshes nothing: a test that changes an attribute this way
  // must also call PlayerStats.init before it relies on the derived figures.
  void set(const std::string& field, int value) {
    run("set " + field + " " + std::to_string(value));
  }
};

struct DrawCase {
  const char* setup;  // script lines that shape the chance
  int draw;
  bool succeeds;
};

TEST_F(PlayerAttack, AHitDrawAtOrBelowTheChanceHits) {
  // The draws sit on both sides of a chance: with 75 + 4 = 79, a draw of 79 hits and 80 misses.
  // With Quick Strike's 10 the edge moves to 89. A chance of 0 still hits on a draw of 0, because
  // the comparison includes equality.
  const DrawCase cases[] = {
      {"", 79, true},  // Dagger 75 + 4 for Dexterity 1
      {"", 80, false},
      {"set Player.current_weapon BROADSWORD\nset Player.dexterity -15", 0, true},  // chance 0
      {"set Player.current_weapon BROADSWORD\nset Player.dexterity -15", 1, false},
      {"set Player.dexterity 10\nset Player.focus 3", 100, true},  // 145: every draw hits
      {"set Player.quick_strike 3", 89, true},  // Quick Strike's bonus of 10
      {"set Player.quick_strike 3", 90, false},
  };
  for (const DrawCase& c : cases) {
    start_fight("GIANT_RAT");
    // The refresh comes after the case's own lines so that a new weapon or Dexterity counts in the
    // chance before the blow is struck.
    run(std::string(c.setup) + "\ncall PlayerStats.init\nset Enemy.hp_current 10");
    // The first 100 is above the crit chance of a hit, or serves as the enemy's draw after a miss;
    // the last 100 makes the enemy miss after a hit.
    blow("QuickStrike", std::to_string(c.draw) + " 100 100");
    // An indicator that has not played answers with an empty line. A hit therefore reads as an
    // empty line and "true", a miss as "show" and "false".
    EXPECT_EQ(run("advance 0.05\nprop RoomStage/MissIndicator animation\nprop RoomStage/HitEffect emitting"),
              c.succeeds ? "\ntrue\n" : "show\nfalse\n")
        << c.setup << " draw " << c.draw;
    // The Quick Strike rows count on the Dagger and Dexterity 1 again after earlier rows changed
    // both, so a case must not inherit the records of the one before.
    restart();
  }
}

TEST_F(PlayerAttack, ACritDrawAtOrBelowTheChanceDoublesTheAttackFigure) {
  start_fight("GIANT_RAT");
  set("Enemy.hp_current", 10);
  blow("QuickStrike", "0 31 100");  // Crit 30%: 31 is ordinary
  // The attack figure is 1 here and the rat has no defense: the ordinary blow takes 10 to 9, and
  // the critical one below takes 2, from 9 to 7.
  EXPECT_EQ(run("advance 0.05\nget Enemy.hp_current\nprop EnemyStats/HpBar animation"),
            "9\nshake\n");
  // Two seconds let the enemy's turn pass and the options return. Reading the sounds also empties
  // their list, so the next check hears the second blow alone.
  run("advance 2\nsounds");
  blow("QuickStrike", "0 30 100");
  EXPECT_EQ(run("advance 0.05\nget Enemy.hp_current\nprop EnemyStats/HpBar animation\n"
                "prop RoomStage/CritIndicator animation\nsounds\ntext PlayerStats/Crit"),
            "7\ncrit\nshow\nassets/audio/critical_hit.ogg\nassets/audio/dagger.ogg\nend\n30%\n");
}

TEST_F(PlayerAttack, TheWorkedExampleAgainstTheSkeleton) {
  start_fight("SKELETON");
  // Strength 3 gives an attack figure of 2, half the strength rounded down plus 1.
  run("set Player.strength 3\ncall PlayerStats.init");
  EXPECT_EQ(text("PlayerStats/Attack"), "2\n");
  blow("QuickStrike", "0 100 100");
  EXPECT_EQ(run("advance 0.05\nget Enemy.hp_current\ntext RoomStage/Damage"), "5\n1\n");
  run("advance 2");
  // The crit doubles the attack figure before defense is taken off: 2 * 2 - 1 = 3, which takes the
  // Skeleton from 5 to 2. Doubling the finished damage of 1 would give 2 and leave 3.
  blow("QuickStrike", "0 0 100");
  EXPECT_EQ(run("advance 0.05\nget Enemy.hp_current\ntext RoomStage/Damage\ntext EnemyStats/HpBar/Text\n"
                "prop EnemyStats/HpBar value"),
            "2\n3\n2/6\n2\n");
}

TEST_F(PlayerAttack, ABlowThatDoesNoDamageStillLandsWithAllItsFeedback) {
  start_fight("SKELETON_LORD");  // defense 4 against an attack figure of 1
  // Kept because the jolt leaves the sprite 5 pixels left of where it stood, so the later check is
  // relative to this place.
  const double x0 = game().room_stage().enemy_sprite().position.x;
  blow("QuickStrike", "0 100 100");
  // The label is read 0.35 seconds after the blow, half-way through its 0.7 second flash: 1 + 3 *
  // 0.875 = 3.625.
  EXPECT_EQ(run("advance 0.05\nsounds\ntext RoomStage/Damage\nget Enemy.hp_current\n"
                "prop RoomStage/HitEffect emitting\nadvance 0.3\nprop PlayerStats/HitLabel scale_x"),
            "assets/audio/no_damage.ogg\nend\n0\n20\ntrue\n3.625\n");
  EXPECT_DOUBLE_EQ(game().room_stage().enemy_sprite().position.x, x0 - 5);
  EXPECT_EQ(run("advance 0.6\nprop RoomStage/EnemySprite animation"), "attack\n")
      << "and the enemy turn follows";
  run("advance 2\nsounds");
  // Even doubled, the figure of 2 stays below the defense of 4, so the damage is again held at 0.
  blow("QuickStrike", "0 0 100");
  // After 0.1 of the 0.7 seconds the label's opacity is (6/7) cubed, which prints as 0.629738.
  EXPECT_EQ(run("advance 0.1\nsounds\nprop RoomStage/CritIndicator animation\n"
                "prop EnemyStats/HpBar animation\nshown PlayerStats/CritLabel\n"
                "prop PlayerStats/CritLabel opacity"),
            "assets/audio/no_damage.ogg\nend\nshow\ncrit\ntrue\n0.629738\n")
      << "a critical blow of 0 plays no critical sound but shows everything else";
}

TEST_F(PlayerAttack, ABlowOfFiveAgainstThreeHPKills) {
  start_fight("GIANT_RAT");
  run("set Player.strength 8\ncall PlayerStats.init\nset Enemy.hp_current 3");
  // Two draws are enough, since a killed enemy takes no turn.
  blow("QuickStrike", "0 100");
  // The number shows the full blow of 5, while the enemy's HP stops at 0 and does not go to -2.
  EXPECT_EQ(run("advance 0.05\ntext RoomStage/Damage\nget Enemy.hp_current\nsounds\n"
                "prop RoomStage/EnemySprite animation\nvisible CombatOptions"),
            "5\n0\nassets/audio/dagger.ogg\nassets/audio/giant_rat_death.ogg\nend\ndeath\nfalse\n");
  // Enemy.current is already 0 when this is read, yet the loot text still names the rat.
  EXPECT_EQ(run("advance 0.8\nprop RoomStage/EnemySprite animation\nvisible Victory\n"
                "text Victory/LootXP\nget Enemy.current\nvisible RoomStage"),
            "RESET\ntrue\nGiant Rat defeated: 4 XP gained!\n0\nfalse\n");
}

TEST_F(PlayerAttack, AKillDuringTheEnemysEntranceStillEndsAtRest) {
  pass_opening();
  // The room is opened by hand, not by start_fight, so that the blow can fall 0.1 seconds into the
  // entrance, while "show" is still playing.
  run("set Player.strength 8\ncall PlayerStats.init\nset Enemy.current GIANT_RAT\n"
      "call Main.show_room ENEMY\nadvance 0.1");
  EXPECT_EQ(run("prop RoomStage/EnemySprite animation"), "show\n");
  blow("QuickStrike", "0 100");
  // The opacity must end at 0: an entrance still running beside the death must not leave the
  // sprite visible.
  EXPECT_EQ(run("advance 0.85\nprop RoomStage/EnemySprite animation\nvisible Victory\n"
                "prop RoomStage/EnemySprite opacity"),
            "RESET\ntrue\n0\n");
}

struct BashCase {
  int level;
  int stun_draw;
  bool stuns;
};

TEST_F(PlayerAttack, BashStunsByItsLevelAndNeverLetsTheEnemyStrikeBack) {
  // The stun chances are 50, 75 and 100 for levels 1 to 3, checked at the edge and one above it
  // where a draw can be higher. At level 0 the chance is 0, which a draw of 0 still meets.
  const BashCase cases[] = {
      {1, 50, true}, {1, 51, false}, {2, 75, true}, {2, 76, false}, {3, 100, true}, {0, 0, true},
  };
  for (const BashCase& c : cases) {
    start_fight("RAT_KING");
    run("set Player.bash " + std::to_string(c.level) + "\nset Player.stamina_current 4");
    // The level was written straight to the record after the fight began, so the button is shown
    // by hand; this also lets the level 0 row press it.
    game().combat_options().skill_button(SkillTable::BASH).show();
    blow("Bash", "0 100 " + std::to_string(c.stun_draw));
    // Bash costs 2 of the 4 stamina. A stun keeps the options hidden while its indicator plays;
    // without one they are back at once.
    EXPECT_EQ(run("get Player.stamina_current\ntext PlayerStats/StaminaBar/Text\n"
                  "prop RoomStage/StunIndicator animation\nvisible CombatOptions"),
              std::string("2\n2/2\n") + (c.stuns ? "show\nfalse\n" : "\ntrue\n"))
        << "level " << c.level << ", draw " << c.stun_draw;
    // Both outcomes meet here: the options are open and the enemy is idle, so a Bash that fails to
    // stun gives no enemy turn either.
    EXPECT_EQ(run("advance 0.75\nvisible CombatOptions\nprop RoomStage/EnemySprite animation"),
              "true\nidle\n")
        << "level " << c.level;
    restart();
  }
}

TEST_F(PlayerAttack, ADoubleStrikeThatMissesFirstIsFinishedByTheNextOneForFree) {
  start_fight("REVENANT");
  run("set Player.double_strike 1\nset Player.endurance 2\ncall PlayerStats.init");
  game().combat_options().init();
  // The miss takes one draw and the enemy's hit the other. Counter 2 means that one paid blow is
  // still owed.
  blow("DoubleStrike", "100 100");  // a miss, then the enemy misses too
  EXPECT_EQ(run("get Main.double_strike_attacks_left\nget Player.stamina_current"), "2\n0\n");
  run("advance 2");
  EXPECT_EQ(run("visible CombatOptions\nget Player.stamina_current\nenabled CombatOptions/DoubleStrike"),
            "true\n1\nfalse\n")
      << "the button still follows the cost, though the next use costs nothing";
  // Raised to the full cost of 3 only so that the button is enabled; the check below shows that
  // none of it is spent.
  run("set Player.stamina_current 3");
  game().combat_options().init();
  blow("DoubleStrike", "0 100");
  // A counter of -1 means that no sequence is under way, so the next press would start and charge
  // a new one.
  EXPECT_EQ(run("get Main.double_strike_attacks_left\nget Player.stamina_current\nadvance 0.05\n"
                "visible CombatOptions\nprop RoomStage/EnemySprite animation"),
            "-1\n3\ntrue\nidle\n")
      << "the last blow of the sequence gives the options back, with no enemy turn";
}

TEST_F(PlayerAttack, AWhirlwindStrikesOnceASecondAndCarriesItsCountIntoTheNextFight) {
  start_fight("TWISTED_ENT");  // 25 HP, defense 5
  // Strength 10 gives an attack figure of 6, which is 1 damage against defense 5. Endurance 6
  // allows 7 stamina, of which Whirlwind costs 5 and leaves 2.
  run("set Player.whirlwind 2\nset Player.strength 10\nset Player.endurance 6\n"
      "call PlayerStats.init\nset Player.stamina_current 7");
  game().combat_options().init();
  blow("Whirlwind", "0 100 0 100");
  // The clock stops at 0.99 to show that the second blow has not yet fallen. HP is then cut to 1,
  // so that blow kills at one second and the sequence breaks off at 3.
  EXPECT_EQ(run("get Main.whirlwind_attacks_left\nget Enemy.hp_current\nget Player.stamina_current\n"
                "advance 0.99\nget Enemy.hp_current\nset Enemy.hp_current 1\nadvance 0.02\n"
                "get Enemy.hp_current\nget Main.whirlwind_attacks_left"),
            "4\n24\n2\n24\n0\n3\n")
      << "a kill with the second of four blows leaves the counter at 3";
  EXPECT_EQ(run("advance 1\nvisible Victory"), "true\n");

  run("call Main.show_room ENEMY\nadvance 1\nset Enemy.hp_current 20\nset Player.stamina_current 7");
  game().combat_options().init();
  blow("Whirlwind", "0 100 0 100");
  // The counter goes from 3 to 2 with the first blow and to -1 with the last. Each takes the whole
  // attack figure of 6 here, so HP falls from 20 to 8.
  EXPECT_EQ(run("get Player.stamina_current\nget Main.whirlwind_attacks_left\nadvance 1\n"
                "get Main.whirlwind_attacks_left\nget Enemy.hp_current\nvisible CombatOptions"),
            "7\n2\n-1\n8\ntrue\n")
      << "the next fight's first Whirlwind charges nothing and gives the two blows that remained";
}

}  // namespace
}  // namespace murk
