// A fight at rest moves only ambiently (the enemy breathing, its motes, the region's air, the
// music), which the window may present at a lower rate; a blow, the enemy's answer and a
// shake of the camera do not, from the press until the fight waits for the next one.
#include "harness/game_test.h"
#include "platform/scene/button.h"

namespace murk {
namespace {

constexpr double STEP = 1.0 / 60.0;

class AmbientFight : public GameTest {
 protected:
  bool ambient() { return driver().host().moves_only_ambiently(); }
  // Frames of 1/60 s until the Quick Strike can be pressed again; false when no frame of
  // them moved only ambiently, as it should be.
  int frames_until_the_next_press(bool& any_ambient) {
    Button& strike = *game().root().at("CombatOptions/QuickStrike").as_button();
    int frames = 0;
    any_ambient = false;
    do {
      driver().host().frame(STEP);
      ++frames;
      if (!strike.pressable()) any_ambient = any_ambient || ambient();
    } while (!strike.pressable() && frames < 600);
    return frames;
  }
};

TEST_F(AmbientFight, AtRestOnlyTheAmbientMoves) {
  start_fight("GIANT_RAT");
  EXPECT_FALSE(ambient()) << "the enemy still comes in";
  run("advance 3");
  EXPECT_TRUE(ambient()) << "the enemy breathes, waiting for the player";
  run("call ScreenShake.shake 0.5 30 10");
  EXPECT_FALSE(ambient()) << "the camera shakes";
  run("advance 0.5");
  EXPECT_TRUE(ambient());
}

TEST_F(AmbientFight, NoFrameOfABlowAndItsAnswerIsAmbient) {
  start_fight("GIANT_RAT");
  run("advance 3\nset Player.hp_current 4");
  // A hit of the character's, then the rat's hit back.
  run("draw 1 100 1 100\npress CombatOptions/QuickStrike");
  EXPECT_FALSE(ambient());
  bool any_ambient = true;
  const int frames = frames_until_the_next_press(any_ambient);
  EXPECT_GT(frames, 30) << "the blow and the answer take their time";
  EXPECT_LT(frames, 600);
  EXPECT_FALSE(any_ambient);
  EXPECT_EQ(get("Player.hp_current"), "3\n") << "the rat hit back";
}

}  // namespace
}  // namespace murk
