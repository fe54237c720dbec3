// The ends of a fight: the award of experience in its eased steps and its chain of levels,
// the presses that come before the award is over, the way on through the point screens, and
// the death panel.
#include <string>
#include <vector>

#include "harness/game_test.h"

namespace murk {
namespace {

class FightEnd : public GameTest {
 protected:
  // Kills the current enemy with one blow; returns once its "death" has played, at the
  // moment `victory` starts the award.
  void kill() {
    run("set Player.strength 200\ncall PlayerStats.init\ndraw 0 100\n"
        "press CombatOptions/QuickStrike\nadvance 0.8");
  }
  std::string xp() { return run("prop PlayerStats/XpBar value\ntext PlayerStats/XpBar/Text"); }
  double last_pitch() {
    const std::vector<double> pitches = driver().audio().take_pitches();
    return pitches.empty() ? -1.0 : pitches.back();
  }
};

TEST_F(FightEnd, TheGiantRatsXPFillsOneLevelAndThenMostOfTheNext) {
  start_fight("GIANT_RAT");
  kill();
  EXPECT_EQ(run("visible Victory\nvisible RoomStage\nvisible EnemyStats\nget Enemy.current\nsounds"),
            "true\nfalse\nfalse\n0\nassets/audio/dagger.ogg\nassets/audio/giant_rat_death.ogg\n"
            "assets/audio/level_up_progress.ogg\nend\n");
  driver().audio().take_pitches();
  // Quadratic ease-out half-way: 0.75 of the way, and the text counts whole numbers.
  run("advance 0.625");
  EXPECT_EQ(xp(), "0.75\n0/1\n");
  EXPECT_DOUBLE_EQ(last_pitch(), 0.0475);
  EXPECT_EQ(run("advance 0.625\nget Player.level\nget Global.level_up_points\nget Global.skill_points\n"
                "text PlayerStats/Level\nprop PlayerStats/LevelEffect emitting\nsounds"),
            "2\n1\n1\nLevel: 2\ntrue\nassets/audio/level_up.ogg\n"
            "assets/audio/level_up_progress.ogg\nend\n");
  EXPECT_EQ(xp(), "0\n0/4\n") << "the leftover starts from an empty bar";
  run("advance 0.625");
  EXPECT_EQ(xp(), "2.25\n2/4\n");
  EXPECT_EQ(run("advance 0.625\nget Player.xp\nget Player.level\nsounds"), "3\n2\nend\n");
  EXPECT_EQ(xp(), "3\n3/4\n");
  EXPECT_DOUBLE_EQ(last_pitch(), 0.05);
}

struct AwardCase {
  int xp_before;  // at level 3, which needs 9
  int kind;       // the enemy whose XP is awarded
  int xp_after;
  int level_after;
};

TEST_F(FightEnd, AGainEqualToTheNeedLevelsUpOnceAndAGainBelowItNotAtAll) {
  const AwardCase cases[] = {
      {1, EnemyTable::SKELETON, 0, 4},   // 8 is exactly what 1 of 9 still needs
      {0, EnemyTable::SKELETON, 8, 3},   // 8 of 9: no level
      {0, EnemyTable::RAT_KING, 7, 4},   // 16: a level and 7 of 16 toward the next
  };
  for (const AwardCase& c : cases) {
    start_fight(std::string(EnemyTable::enemy_name[c.kind]) == "Skeleton" ? "SKELETON" : "RAT_KING");
    run("set Player.level 3\nset Player.xp " + std::to_string(c.xp_before) + "\ncall Main.init");
    kill();
    EXPECT_EQ(run("advance 3\nget Player.xp\nget Player.level\nget Player.xp_to_next_level"),
              std::to_string(c.xp_after) + "\n" + std::to_string(c.level_after) + "\n" +
                  std::to_string(c.level_after * c.level_after) + "\n")
        << "from " << c.xp_before;
    restart();
  }
}

TEST_F(FightEnd, ContinueBeforeTheAwardEndsDescendsAndTheLevelFollowsDuringTheBanner) {
  start_fight("GIANT_RAT");
  kill();
  EXPECT_EQ(run("advance 0.5\npress Victory/Continue\nadvance 0.1\nvisible Victory\ntext Alert\n"
                "get Global.level_up_points\nadvance 1\nget Global.level_up_points\nget Player.level\n"
                "visible LevelUp"),
            "false\nDescending to\\nLevel II\n0\n1\n2\nfalse\n")
      << "the new point waits for a later screen";
}

TEST_F(FightEnd, ContinueWithPointsAlreadyUnspentOpensTheAttributesAtOnce) {
  start_fight("GIANT_RAT");
  run("set Global.level_up_points 1");
  kill();
  EXPECT_EQ(run("advance 0.5\npress Victory/Continue\nvisible LevelUp\ntext LevelUp/Points\n"
                "get LevelUp.current_level_strength\nadvance 1\nget Global.level_up_points\n"
                "text LevelUp/Points\nvisible Victory"),
            "true\n1\n200\n2\n1\nfalse\n")
      << "the award's point shows only at the next redraw";
  EXPECT_EQ(run("press LevelUp/Dexterity/Increase\ntext LevelUp/Points\nget Player.dexterity"),
            "1\n2\n");
}

TEST_F(FightEnd, ThePointScreensLeadOnToTheNextLevel) {
  start_fight("GIANT_RAT");
  kill();
  run("advance 3");
  EXPECT_EQ(run("press Victory/Continue\nvisible LevelUp\npress LevelUp/Vitality/Increase\n"
                "text PlayerStats/HpBar/Text\npress LevelUp/Continue\nvisible LevelUp\n"
                "visible Skills\npress Skills/Bash/Increase\nget Player.bash\npress Skills/Continue\n"
                "visible Skills\nadvance 0.1\ntext Alert"),
            "true\n4/6\nfalse\ntrue\n1\nfalse\nDescending to\\nLevel II\n");
}

TEST_F(FightEnd, AttributesWithoutSkillPointsDescendStraightAway) {
  start_fight("GIANT_RAT");
  run("set Global.skill_points -1");
  kill();
  run("advance 3");
  EXPECT_EQ(run("get Global.skill_points\npress Victory/Continue\npress LevelUp/Continue\n"
                "visible Skills\nadvance 0.1\ntext Alert"),
            "0\nfalse\nDescending to\\nLevel II\n");
}

TEST_F(FightEnd, TheFinalMessageStaysThoughTheVictoryFadedOutAMomentAgo) {
  start_fight("SEA_KING");
  run("set Global.current_level 50\nset Global.current_region 5\nset Global.level_up_points 1\n"
      "set Global.skill_points 1");
  kill();
  // Through both point screens within the second that the Victory panel takes to fade out.
  run("advance 0.2\npress Victory/Continue\npress LevelUp/Continue\npress Skills/Continue");
  EXPECT_EQ(run("text Victory/Title\nadvance 1.5\nvisible Victory\nvisible Victory/Quit\n"
                "visible Victory/Continue"),
            "You Won!\ntrue\ntrue\nfalse\n");
}

struct DeathCase {
  int level;
  const char* numeral;
};

TEST_F(FightEnd, TheDeathPanelNamesTheKillerAndTheLevel) {
  const DeathCase cases[] = {{21, "XXI"}, {22, "XXII"}, {50, "L"}};
  for (const DeathCase& c : cases) {
    start_fight("KRAKEN");
    run("set Global.current_level " + std::to_string(c.level) +
        "\ndraw 100 0 100\npress CombatOptions/QuickStrike\nadvance 3.3");
    EXPECT_EQ(text("Death/Message"),
              std::string("Killed by Kraken...\\n...on level ") + c.numeral + ".\n");
    EXPECT_EQ(run("visible Death\nprop Death opacity"), "true\n1\n");
    restart();
  }
}

}  // namespace
}  // namespace murk
