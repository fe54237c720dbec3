// The figures shown on a skill button's hover, held against what the blow then does: its
// stamina, the draws at its chances, and its ordinary and critical damage.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

class SkillFiguresTest : public GameTest {
 protected:
  // A fight against the Skeleton (defense 1) with every active skill learned, stamina to
  // spare, strength 9 (attack figure 5) and an enemy that outlasts any blow.
  void start() {
    run("set Player.quick_strike 2\nset Player.bash 1\nset Player.double_strike 2\n"
        "set Player.critical_strike 3\nset Player.whirlwind 1\nset Player.strength 9\n"
        "set Player.stamina_current 20");
    start_fight("SKELETON");
    run("set Enemy.hp_current 100");
  }
  void hover(const std::string& button) {
    const Element& over = game().root().at("CombatOptions/" + button);
    const Rect area = over.global_transform().apply(Rect{0, 0, over.size.x, over.size.y});
    driver().host().pointer_move({area.x + area.w / 2, area.y + area.h / 2});
    run("frame 0.01");
  }
  int figure(const std::string& name) {
    const std::string shown = text("SkillFigures/" + name);
    return std::stoi(shown);  // stops at a trailing '%'
  }
  int field(const std::string& name) { return std::stoi(get(name)); }
};

struct SkillCase {
  const char* button;
  int hit;  // the chances expected on the panel, with the skill's bonus
  int crit;
};

TEST_F(SkillFiguresTest, TheHoveredFiguresAreTheBlowsOwn) {
  const SkillCase cases[] = {
      {"QuickStrike", 84, 35},    // 79 and 30, and the level 2 bonus of 5 on both
      {"Bash", 79, 30},           // no bonus
      {"DoubleStrike", 84, 35},   // the level 2 bonus of 5 on both
      {"CriticalStrike", 79, 80}, // the level 3 bonus of 50 on the crit only
      {"Whirlwind", 79, 30},
  };
  // Each blow three times over: a critical hit, an ordinary hit and a miss, each at the
  // edge of its chance.
  for (const SkillCase& c : cases) {
    for (int outcome = 0; outcome < 3; ++outcome) {
      start();
      hover(c.button);
      ASSERT_EQ(run("visible SkillFigures"), "true\n") << c.button;
      EXPECT_EQ(text("SkillFigures/Hit"), std::to_string(c.hit) + "%\n") << c.button;
      EXPECT_EQ(text("SkillFigures/Crit"), std::to_string(c.crit) + "%\n") << c.button;
      const int cost = figure("Stamina");
      const int damage = figure("Damage");
      const int critical = figure("CriticalDamage");
      EXPECT_EQ(damage, 4) << c.button;
      EXPECT_EQ(critical, 9) << c.button;

      const int stamina = field("Player.stamina_current");
      const int hit_draw = outcome == 2 ? c.hit + 1 : c.hit;
      const int crit_draw = outcome == 1 ? c.crit + 1 : c.crit;
      run("draw " + std::to_string(hit_draw) + " " + std::to_string(crit_draw) +
          " 100\npress CombatOptions/" + c.button + "\nadvance 0.05");
      EXPECT_EQ(stamina - field("Player.stamina_current"), cost) << c.button;
      const int lost = 100 - field("Enemy.hp_current");
      const int expected_loss[] = {critical, damage, 0};
      EXPECT_EQ(lost, expected_loss[outcome]) << c.button << ", outcome " << outcome;
      EXPECT_EQ(run("prop RoomStage/MissIndicator animation"), outcome == 2 ? "show\n" : "\n");
      // The figures go and come with the options (a Bash that does not stun gives them back
      // at once).
      EXPECT_EQ(run("frame 0.01\nvisible SkillFigures"), run("visible CombatOptions")) << c.button;
      restart();
    }
  }
}

TEST_F(SkillFiguresTest, ASequenceAlreadyPaidForCostsNothingAndSaysSo) {
  start();
  hover("DoubleStrike");
  EXPECT_EQ(text("SkillFigures/Stamina"), "3\n");
  // The first blow misses: the sequence stays paid for, and its next blow charges nothing.
  run("draw 100 100 100\npress CombatOptions/DoubleStrike\nadvance 4");
  ASSERT_EQ(run("visible CombatOptions\nget Main.double_strike_attacks_left"), "true\n2\n");
  hover("Bash");
  hover("DoubleStrike");
  EXPECT_EQ(text("SkillFigures/Stamina"), "0\n");
  const int stamina = field("Player.stamina_current");
  run("draw 0 100 100\npress CombatOptions/DoubleStrike\nadvance 0.05");
  EXPECT_EQ(field("Player.stamina_current"), stamina);
}

TEST_F(SkillFiguresTest, TheFiguresFollowThePointerAndStayOnTheScreen) {
  start();
  EXPECT_EQ(run("frame 0.01\nvisible SkillFigures"), "false\n");
  hover("Whirlwind");
  EXPECT_EQ(text("SkillFigures/Name"), "Whirlwind\n");
  const Element& figures = game().root().at("SkillFigures");
  const Element& whirlwind = game().root().at("CombatOptions/Whirlwind");
  const Rect button = whirlwind.global_transform().apply(Rect{0, 0, whirlwind.size.x, whirlwind.size.y});
  EXPECT_LE(figures.position.y + figures.size.y, button.y) << "above its button";
  EXPECT_LE(figures.position.x + figures.size.x, 1920.0);
  hover("Bash");
  EXPECT_EQ(text("SkillFigures/Name"), "Bash\n");
  driver().host().pointer_move({5, 5});
  EXPECT_EQ(run("frame 0.01\nvisible SkillFigures"), "false\n");
}

}  // namespace
}  // namespace murk
