// The jolt, the flash and the damage number at fixed moments of their easings, and how a
// new run of an effect takes over from one that still plays.
#include "effects/combat_feedback.h"

#include "harness/game_test.h"

namespace murk {
namespace {

using CombatFeedback = GameTest;

// Samples three effects at chosen moments and checks the exact values their easing gives, then
// starts an effect again to see where the new run begins. The jolt starts from wherever the sprite
// is, so its offsets add up, whereas the flash and the damage number return to a fixed place. Time
// passes only through "advance", which makes the exact comparisons possible.
TEST_F(CombatFeedback, TheJoltTwitchesAndEndsFivePixelsLeft) {
  Image& sprite = game().room_stage().enemy_sprite();
  const double x0 = sprite.position.x;
  show_damage(game().world(), sprite, Motion::FULL);
  run("advance 0.025");
  // Half-way through the first move, a cubic ease-out has covered 0.875 of its 10 pixels. The
  // second move goes from +10 to -30 and is at 10 - 35 = -25 half-way.
  EXPECT_DOUBLE_EQ(sprite.position.x, x0 + 8.75);
  run("advance 0.025\nadvance 0.05");
  EXPECT_DOUBLE_EQ(sprite.position.x, x0 - 25) << "half-way through the second move";
  run("advance 0.2");
  EXPECT_DOUBLE_EQ(sprite.position.x, x0 - 5);
  for (int jolt = 2; jolt <= 3; ++jolt) {
    show_damage(game().world(), sprite, Motion::FULL);
    run("advance 0.3");
  }
  // Compared with a tolerance because the rounding of three relative moves adds up.
  EXPECT_NEAR(sprite.position.x, x0 - 15, 1e-9) << "three jolts";
  show_damage(game().world(), sprite, Motion::FULL);
  run("advance 0.1");
  const double caught = sprite.position.x;
  show_damage(game().world(), sprite, Motion::FULL);  // takes over from the momentary position
  run("advance 0.3");
  // The end is measured from the caught position, not from where the interrupted jolt began.
  EXPECT_NEAR(sprite.position.x, caught - 5, 1e-9);
  EXPECT_DOUBLE_EQ(sprite.position.y, 75) << "the jolt never moves the sprite up or down";
}

TEST_F(CombatFeedback, TheFlashSwellsDriftsAndFadesFromItsRestingPlace) {
  Label& label = game().player_stats().hit_label();
  const Vec2 rest = game().fight().player_hit_label_position;
  // Moved away on purpose, to show that the flash starts from the place it is given and not from
  // where the label stands.
  label.position = {0, 0};
  game().fight().scale_label(label, rest);
  EXPECT_EQ(label.position, rest);
  EXPECT_TRUE(label.shown);
  run("advance 0.35");
  // Half of 0.7 seconds gives 0.875 of the way: scale 1 + 3 * 0.875, drift 40 * 0.875 = 35, and
  // 0.125 of the opacity left.
  EXPECT_DOUBLE_EQ(label.scale.x, 3.625);
  EXPECT_DOUBLE_EQ(label.scale.y, 3.625);
  EXPECT_DOUBLE_EQ(label.position.x, rest.x - 35);
  EXPECT_DOUBLE_EQ(label.position.y, rest.y - 35);
  EXPECT_NEAR(label.opacity(), 0.125, 1e-12);
  run("advance 0.35");
  EXPECT_EQ(label.scale, (Vec2{4, 4}));
  EXPECT_EQ(label.position, (rest - Vec2{40, 40}));
  EXPECT_EQ(label.opacity(), 0.0);
  EXPECT_TRUE(label.shown) << "it stays shown, transparent, until the next flash";
  game().fight().scale_label(label, rest);
  EXPECT_EQ(label.position, rest) << "every flash starts again from rest";
  EXPECT_EQ(label.scale, (Vec2{1, 1}));
}

TEST_F(CombatFeedback, TheDamageNumberRisesAndFadesOverTwoSeconds) {
  game().fight().show_damage_number(0);
  EXPECT_EQ(run("text RoomStage/Damage\nprop RoomStage/Damage y\nprop RoomStage/Damage opacity\n"
                "shown RoomStage/Damage"),
            "0\n128\n1\ntrue\n");
  // The fifth-power ease-out leaves 1/32 of the way at half time: 8 + 120/32 = 11.75, and an
  // opacity of 0.03125.
  EXPECT_EQ(run("advance 1\nprop RoomStage/Damage y\nprop RoomStage/Damage opacity"),
            "11.75\n0.03125\n");
  game().fight().show_damage_number(7);  // a new number takes over at once
  EXPECT_EQ(run("text RoomStage/Damage\nprop RoomStage/Damage y\nadvance 2\n"
                "prop RoomStage/Damage y\nprop RoomStage/Damage opacity\nshown RoomStage/Damage"),
            "7\n128\n8\n0\ntrue\n");
}

}  // namespace
}  // namespace murk
