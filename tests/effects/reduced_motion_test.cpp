// Reduced motion: the camera, the struck enemy, its HP bar, the background and the flash
// labels stay put, while every rule, draw, sound and wait plays as with full motion.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

using ReducedMotion = GameTest;

// A fight played to the character's death: a critical blow, the enemy's critical reply, a
// missed blow and a killing bite, then the death's camera shake. Each sample prints where the
// things that move stand, and the rules' state.
const std::string FIGHT_TO_DEATH =
    "seed 5\n"
    "draw 100 100 100 100 100  100 100 100 100 100  100 100 100 100 100\n"
    "advance 3.5\npress RoomChoice/Room1\nadvance 1.2\n"
    "prop RoomStage/Background scale_x\nadvance 0.8\n"
    "draw 0 0  0 0\npress CombatOptions/QuickStrike\nadvance 0.07\nprop EnemyStats/HpBar x\n"
    "advance 0.03\nprop RoomStage/EnemySprite x\nprop PlayerStats/HitLabel scale_x\n"
    "prop PlayerStats/HitLabel x\nprop PlayerStats/HitLabel opacity\n"
    "advance 1\nprop EnemyStats/CritLabel scale_x\nadvance 2\n"
    "set Player.hp_current 1\ndraw 100 0 0\npress CombatOptions/QuickStrike\nadvance 1.5\n"
    "prop RoomStage/Camera offset_x\nprop RoomStage/Camera offset_y\nget ScreenShake._timer\n"
    "advance 2\nvisible Death\nsounds\nstate\ntime\n";

TEST_F(ReducedMotion, TheSceneStaysPutAndTheRulesPlayAsEver) {
  const std::string full = run(FIGHT_TO_DEATH);
  restart();
  run("press MenuButton\npress MenuPanel/ReduceMotion\npress MenuPanel/Continue");
  const std::string reduced = run(FIGHT_TO_DEATH);

  auto lines = [](const std::string& text) {
    std::vector<std::string> split;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      split.push_back(text.substr(start, end - start));
    }
    return split;
  };
  const std::vector<std::string> f = lines(full);
  const std::vector<std::string> r = lines(reduced);
  ASSERT_EQ(f.size(), r.size());
  // Where things stand: the zoom, the bar's shake, the jolt, the flashes' swell and drift,
  // the camera's shake.
  EXPECT_EQ(f[0], "1.0784");
  EXPECT_EQ(r[0], "1") << "the background does not zoom";
  EXPECT_NE(f[1], "0");
  EXPECT_EQ(r[1], "0") << "the enemy's HP bar does not shake";
  EXPECT_NE(f[2], "300");
  EXPECT_EQ(r[2], "300") << "the struck enemy does not jolt";
  EXPECT_NE(f[3], "1");
  EXPECT_EQ(r[3], "1") << "the flash does not swell";
  EXPECT_NE(f[4], r[4]) << "nor drift";
  EXPECT_EQ(f[5], r[5]) << "but fades alike";
  EXPECT_NE(f[6], "1");
  EXPECT_EQ(r[6], "1") << "the enemy's crit flash does not swell";
  EXPECT_NE(f[7], "0");
  EXPECT_EQ(r[7], "0") << "the camera does not shake";
  EXPECT_EQ(r[8], "0");
  EXPECT_EQ(f[9], r[9]) << "the shake runs its course all the same";
  // The rest, the rules' state, the sounds and the time, is the same.
  for (std::size_t i = 10; i < f.size(); ++i) EXPECT_EQ(f[i], r[i]) << "line " << i + 1;
  EXPECT_EQ(f[10], "true") << "the death panel";
}

}  // namespace
}  // namespace murk
