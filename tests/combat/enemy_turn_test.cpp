// The enemy's reply through the driver with queued draws: its draws' boundaries, the damage
// against the character's defense, the stalemate, the character's death, and the two
// passive skills that act after the enemy's turn.
#include <string>

#include "effects/transitions.h"
#include "harness/game_test.h"
#include "platform/text/number_text.h"

namespace murk {
namespace {

// The tests share one route: start a fight, adjust the two sides, spend the character's blow with
// miss_then, and read the enemy's turn from its first moment. The waits are built from the game's
// own constants, so they follow a change of its timing.
class EnemyTurn : public GameTest {
 protected:
  // A Quick Strike that misses, so the enemy's turn follows the miss indicator; `draws` are
  // the enemy's (and the aura's aftermath needs none).
  void miss_then(const std::string& draws) {
    // The 100 is the character's own hit draw and lies above the chance to hit, so the enemy's HP
    // is untouched. The draws after it go to the enemy in order: hit, then crit. The closing
    // sounds command takes away what the miss played, so a later one lists only the enemy's turn.
    run("draw 100 " + draws + "\npress CombatOptions/QuickStrike\n" +
        advance(RoomStage::INDICATOR_SECONDS) + "\nsounds");
  }
  static std::string advance(double seconds) { return "advance " + number_text(seconds); }
  // Waits of the enemy's turn, from its start: to the end of the wind-up, of its blow, and
  // of Deadly Aura's strike after it.
  const std::string WIND_UP = advance(Fight::WIND_UP);
  // This wait already contains the wind-up. A test advances by WIND_UP, BLOW or THROUGH_AURA once
  // in a turn; adding one to another would overshoot.
  const std::string BLOW = advance(Fight::WIND_UP + Fight::AFTER_BLOW);
  const std::string THROUGH_AURA =
      advance(Fight::WIND_UP + Fight::AFTER_BLOW + Fight::BEFORE_AURA + Fight::AFTER_AURA);
  // A banner, and a little more.
  const std::string BANNER = advance(BANNER_SECONDS + 0.05);
};

// One row of the boundary test: the enemy's two draws and what they leave of the character.
struct EnemyDrawCase {
  int hit_draw;
  int crit_draw;
  int hp_after;  // of 4, against the Skeleton Lord (attack 5) and a defense of 3
  const char* bar_animation;
};

// Both draws succeed at or below the chance, so each boundary is tried on the number itself and
// one above it. The doubling comes before the defense is taken off: 5 * 2 - 3 is 7, where doubling
// the damage would give only 4. In the row of the miss, the crit draw of 0 would be a crit if the
// blow landed, so HP 4 shows that the hit draw decides first.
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
    SCOPED_TRACE("draws " + std::to_string(c.hit_draw) + " " + std::to_string(c.crit_draw));
    expect_answers({{BLOW, ""},
                    {"get Player.hp_current", std::to_string(c.hp_after)},
                    {"prop PlayerStats/HpBar animation", c.bar_animation}});
    // The crit row ends with the character at 0 HP, so every row needs a game of its own.
    restart();
  }
}

TEST_F(EnemyTurn, AnEnemyBlowShowsItsDamageAndItsFlashAndBleedsTheCharacter) {
  start_fight("SKELETON_LORD");
  // Vitality 5 lifts the maximum to 12 while HP stays at 4, so the bar must end at 0/12. The
  // second init brings the new maximum into the stats.
  run("set Player.current_armor_ore 3\ncall PlayerStats.init\nset Player.hp_current 4\n"
      "set Player.vitality 5\ncall PlayerStats.init");
  // Draws of 0 are both a hit and a crit, worth 5 * 2 - 3 = 7. The label shows the full 7,
  // although only 4 HP were there to lose.
  miss_then("0 0");
  expect_answers({{"text PlayerStats/Hit", "79%"},
                  {"prop RoomStage/EnemySprite animation", "attack"},
                  {WIND_UP, ""},
                  {"sounds", "assets/audio/critical_hit.ogg\nassets/audio/medium_hit.ogg\nend"},
                  {"text RoomStage/PlayerDamage", "7"},
                  {"prop RoomStage/PlayerDamage opacity", "1"},
                  {"prop RoomStage/Blood emitting", "true"},
                  {"prop PlayerStats/HpBar/HitEffect emitting", "true"},
                  {"shown EnemyStats/CritLabel", "true"},
                  {"shown EnemyStats/HitLabel", "true"},
                  {"text PlayerStats/HpBar/Text", "0/12"},
                  {"prop PlayerStats/HpBar value", "0"}});
  SCOPED_TRACE("the player's damage fades where it stands");
  // A second later the label has nearly faded out, and its y is read to show that it hasn't
  // drifted.
  expect_answers({{"advance 1", ""},
                  {"prop RoomStage/PlayerDamage opacity", "0.03125"},
                  {"prop RoomStage/PlayerDamage y", "420"}});
}

TEST_F(EnemyTurn, AMissPlaysItsSoundAndTheOptionsComeBack) {
  start_fight("GIANT_RAT");
  // 26 is above the rat's chance to hit. One draw is enough, because a miss asks for no crit draw.
  miss_then("26");
  expect_answers({{BLOW, ""},
                  {"sounds", "assets/audio/miss.ogg\nend"},
                  {"visible CombatOptions", "true"},
                  {"prop RoomStage/EnemySprite animation", "idle"},
                  {"get Player.stamina_current", "2"}});
}

TEST_F(EnemyTurn, AFatalBlowStartsTheDeathAndNothingElse) {
  start_fight("GIANT_RAT");
  // The rat does 1 damage against a defense of 0, so 1 HP makes an ordinary hit fatal. Level 22 is
  // there for the death message, which writes the level in Roman numerals.
  run("set Player.hp_current 1\nset Global.current_level 22");
  miss_then("0 100");
  // The answers run in order of time. The options must be hidden right after the blow and still
  // hidden a second later, which shows that the turn didn't go on behind the death panel. Only the
  // press of Continue counts the death and returns the run to level 1.
  expect_answers({{BLOW, ""},
                  {"get Player.hp_current", "0"},
                  {"visible CombatOptions", "false"},
                  {"visible EnemyStats", "false"},
                  {"prop RoomStage/Music playing", "false"},
                  {"visible RoomStage/EnemySprite", "false"},
                  {"get ScreenShake._timer", "0.983333"},
                  {"advance 1", ""},
                  {"visible RoomStage", "false"},
                  {"visible Death", "true"},
                  {"text Death/Message", "Killed by Giant Rat...\\n...on level XXII."},
                  {"visible CombatOptions", "false"},
                  {"prop RoomStage/Camera offset_x", "0"},
                  {"prop RoomStage/Camera offset_y", "0"},
                  {"press Death/Continue", ""},
                  {"get Player.deaths", "1"},
                  {"text LevelLabel", "The Cellar - Level 1-1"},
                  {"get Enemy.current", "0"}});
}

TEST_F(EnemyTurn, AHopelessFightEndsInAStalemate) {
  // Attack figure 1 (0 without the base attack) and defense 2 against the Giant Rat: every
  // enemy hit does 0, though the character's own blows would still do 1.
  start_fight("GIANT_RAT");
  run("set Player.current_armor_ore 2\ncall PlayerStats.init");
  miss_then("0 100");
  // The fight is called off at the blow itself: both panels go at once, the stage takes a second
  // to fade, the stalemate's banner follows, and only after it does the descent raise the level.
  // The HP of 4 is unchanged throughout.
  expect_answers({{WIND_UP, ""},
                  {"sounds", "assets/audio/no_damage.ogg\nend"},
                  {"visible EnemyStats", "false"},
                  {"visible CombatOptions", "false"},
                  {"shown RoomStage/Fog", "false"},
                  {"prop RoomStage opacity", "1"},
                  {"advance 1", ""},  // the stage's fade-out
                  {"visible RoomStage", "false"},
                  {"prop RoomStage/EnemySprite animation", "RESET"},
                  {"text Alert", "After exchanging many blows\\nyou declare a stalemate."},
                  {"prop Alert y", "376"},
                  {BANNER, ""},
                  {"sounds", "assets/audio/descending_footsteps.ogg\nend"},
                  {"text Alert", "Descending to\\nLevel II"},
                  {"get Global.current_level", "2"},
                  {"get Player.hp_current", "4"},
                  {"text RoomStage/PlayerDamage", "0"},
                  {"get Enemy.current", "0"},
                  {"advance 3", ""},
                  {"visible RoomChoice", "true"},
                  {"visible CombatOptions", "false"}});
}

// One row of the stalemate test: the character's set-up as driver commands, and whether the fight
// is called off.
struct StalemateCase {
  const char* setup;
  bool stalemate;
};

// Each later row changes one thing from the first. With armour 2 even the rat's crit does 2 - 2 =
// 0; with armour 1 an ordinary hit does 0 but a crit would do 1, so the fight goes on. Strength 2
// gives the character an attack beyond the base, and the aura can wear the enemy down by itself.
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
    // A tenth of a second is enough to pass the blow, where a stalemate hides the enemy's panel.
    EXPECT_EQ(run("advance 0.1\nvisible EnemyStats"), c.stalemate ? "false\n" : "true\n") << c.setup;
    restart();
  }
}

// The aura does its level in damage, so level 2 takes the enemy from 20 to 18 and then to 16. The
// waits of 0.99 s and 0.02 s close in on the moment of the strike, and the options return only
// half a second after it.
TEST_F(EnemyTurn, DeadlyAuraStrikesAfterEveryTurnTheCharacterSurvives) {
  start_fight("SKELETON_LORD");  // 20 HP
  run("set Player.deadly_aura 2\nset Player.current_armor_ore 5\ncall PlayerStats.init");
  miss_then("0 100");  // a hit of 0: no stalemate with the aura learned
  expect_answers({{BLOW, ""},
                  {"sounds", "assets/audio/no_damage.ogg\nend"},
                  {"visible EnemyStats", "true"},
                  {"visible CombatOptions", "false"},
                  {"advance 0.99", ""},  // just before the aura, a second after the blow
                  {"get Enemy.hp_current", "20"},
                  {"advance 0.02", ""},
                  {"sounds", "assets/audio/deadly_aura.ogg\nend"},
                  {"get Enemy.hp_current", "18"},
                  {"text RoomStage/Damage", "2"},
                  {"text EnemyStats/HpBar/Text", "18/20"},
                  {"visible CombatOptions", "false"},
                  {"advance 0.5", ""},
                  {"visible CombatOptions", "true"},
                  {"prop RoomStage/EnemySprite animation", "idle"}});
  // This presses Quick Strike again, which is possible only because the wait above brought the
  // options back.
  miss_then("100");  // and after a miss as well
  EXPECT_EQ(run("advance 1.3\nget Enemy.hp_current"), "16\n");
}

// One row of the healing test: the skill's level and the HP before and after the aura's strike.
struct RegeneratorCase {
  int level;
  int hp;  // of 4
  int hp_after;
};

// Full HP is the only thing that stops the heal, and it is checked before the level is added. The
// sum isn't capped: level 3 at 3 of 4 HP gives 3 + 3 = 6.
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
    // The enemy misses, so a change of HP can come from the heal alone.
    miss_then("100");
    SCOPED_TRACE("level " + std::to_string(c.level) + ", HP " + std::to_string(c.hp));
    expect_answers({{THROUGH_AURA, ""},
                    {"get Player.hp_current", std::to_string(c.hp_after)},
                    {"prop PlayerStats/HpBar/HealEffect emitting", c.hp_after != c.hp ? "true" : "false"}});
    restart();
  }
  // Here HP is 2 below the maximum and the skill is at level 3, so only the missing aura can
  // explain why nothing is healed.
  start_fight("GIANT_RAT");
  run("set Player.regenerator 3\nset Player.hp_current 2");
  miss_then("100");
  EXPECT_EQ(run("advance 2\nget Player.hp_current"), "2\n") << "no regeneration without the aura";
}

// The aura's 1 damage takes the enemy's last HP, yet the rest of the aftermath still runs: stamina
// goes from 1 to 2, HP from 3 to 4, and the victory comes after that without the options
// returning.
TEST_F(EnemyTurn, AnAuraThatKillsStillGivesThePointAndTheHealThenTheVictory) {
  start_fight("SKELETON_LORD");
  run("set Player.deadly_aura 1\nset Player.regenerator 1\nset Player.hp_current 3\n"
      "set Player.endurance 2\nset Player.current_armor_ore 5\ncall PlayerStats.init\n"
      "set Enemy.hp_current 1");
  miss_then("100");
  // Stamina is set once the enemy's turn has begun, so the point seen below can only have been
  // granted in this turn. The maximum of 1 + 2 leaves room for it.
  run("set Player.stamina_current 1");
  expect_answers({{THROUGH_AURA, ""},
                  {"get Enemy.hp_current", "0"},
                  {"get Player.stamina_current", "2"},
                  {"get Player.hp_current", "4"},
                  {"visible CombatOptions", "false"},
                  {"sounds",
                   "assets/audio/miss.ogg\nassets/audio/deadly_aura.ogg\n"
                   "assets/audio/skeleton_death.ogg\nend"},
                  {"prop RoomStage/EnemySprite animation", "death"},
                  {"advance 0.8", ""},
                  {"visible Victory", "true"},
                  {"text Victory/LootXP", "Skeleton Lord defeated: 48 XP gained!"}});
}

}  // namespace
}  // namespace murk
