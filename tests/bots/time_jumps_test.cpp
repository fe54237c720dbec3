// Time that jumps to the next moment a flow waits for gives the fights that frames of 1/60 s
// give: the same draws, the same blows, the same award of experience and the same death.
#include <string>

#include "bots/time_jumps.h"
#include "harness/game_test.h"

namespace murk {
namespace {

constexpr double FRAME = 1.0 / 60.0;

class TimeJumps : public GameTest {
 protected:
  void step(bool jumping) {
    ASSERT_EQ(driver().run_frame(jumping ? jump_length(driver()).value_or(FRAME) : FRAME),
              Driver::Outcome::GOING_ON);
  }
  bool shows(const std::string& path) { return run("visible " + path) == "true\n"; }
  bool over() { return shows("Victory") || shows("Death"); }
  // What the rules leave after a step, and the shake's draws.
  std::string rules() {
    return run(
        "time\nstate\ntext PlayerStats/HpBar/Text\ntext PlayerStats/StaminaBar/Text\n"
        "text EnemyStats/HpBar/Text\ntext PlayerStats/XpBar/Text\ntext PlayerStats/Level\n"
        "visible Victory\nvisible Death\nget Main.whirlwind_attacks_left\n"
        "get Main.double_strike_attacks_left\nget ScreenShake._timer\nget ScreenShake._previous_x\n"
        "get ScreenShake._last_offset.x\n");
  }
  // A fight from the opening banner to the end of the award or the death panel: each time
  // the options come back, the strongest blow that can be pressed. Frames last 1/60 s, or
  // jump; draws come from a seeded generator.
  std::string fight(bool jumping, const std::string& character, const std::string& enemy) {
    restart();
    run("seed 11\n" + character + "\ncall PlayerStats.init");
    while (!shows("RoomChoice")) step(jumping);
    run("set Enemy.current " + enemy + "\ncall Main.show_room ENEMY");
    std::string transcript;
    for (int blows = 0; blows < 60; ++blows) {
      const std::string* pressable = nullptr;
      while (!over() && !(pressable = strongest_blow())) step(jumping);
      transcript += rules();
      if (!pressable) break;
      run("press " + *pressable);
    }
    while (jump_length(driver())) step(jumping);
    return transcript + rules();
  }
  const std::string* strongest_blow() {
    static const std::string blows[] = {"CombatOptions/Whirlwind", "CombatOptions/DoubleStrike",
                                        "CombatOptions/Bash", "CombatOptions/QuickStrike"};
    for (const std::string& blow : blows) {
      if (run("pressable " + blow) == "true\n") return &blow;
    }
    return nullptr;
  }
};

TEST_F(TimeJumps, AWonFightWithSequencesAndAChainOfLevels) {
  const std::string character =
      "set Player.strength 6\nset Player.dexterity 3\nset Player.endurance 5\n"
      "set Player.stamina_current 6\nset Player.bash 1\nset Player.double_strike 1\n"
      "set Player.critical_strike 1\nset Player.whirlwind 2\nset Player.deadly_aura 1\n"
      "set Player.regenerator 2\nset Player.vitality 6\nset Player.hp_current 14";
  const std::string stepped = fight(false, character, "SKELETON_LORD");
  EXPECT_EQ(fight(true, character, "SKELETON_LORD"), stepped);
  EXPECT_NE(stepped.find("Level: 5\ntrue\nfalse\n"), std::string::npos)
      << "48 XP: four levels in a chain of awards, and 18 of 25:\n" << stepped;
}

TEST_F(TimeJumps, ALostFightWithTheCameraShakeAndTheDeathPanel) {
  const std::string stepped = fight(false, "set Player.bash 1", "FROST_GIANT");
  EXPECT_EQ(fight(true, "set Player.bash 1", "FROST_GIANT"), stepped);
  EXPECT_NE(stepped.find("Level: 1\nfalse\ntrue\n"), std::string::npos)
      << "the death panel:\n" << stepped;
}

}  // namespace
}  // namespace murk
