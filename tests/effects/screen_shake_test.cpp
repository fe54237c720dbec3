// The camera shake with queued noise draws: its steps and their offsets, the fall of its
// strength, the catch-up of a slow frame, and a displacement of the camera that survives it.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

class ScreenShakeTest : public GameTest {
 protected:
  Camera& camera() { return game().room_stage().camera(); }
  ScreenShake& shake() { return game().screen_shake(); }
};

TEST_F(ScreenShakeTest, EachStepBlendsThePreviousDrawTowardTheNewOne) {
  camera().offset = {5, 0};
  run("drawf 0.5 -0.5 -0.5 0.5\ncall ScreenShake.shake 1.0 20 10");
  EXPECT_DOUBLE_EQ(shake()._period_in_ms, 0.05);
  EXPECT_EQ(camera().offset, (Vec2{5, 0})) << "the start draws, but moves nothing";
  run("frame 0.05");
  // Full strength at the first step: 10 * (0.5 + 0.05 * (-0.5 - 0.5)).
  EXPECT_DOUBLE_EQ(camera().offset.x, 5 + 4.5);
  EXPECT_DOUBLE_EQ(camera().offset.y, -4.5);
  EXPECT_DOUBLE_EQ(shake()._timer, 0.95);
  run("frame 0.02");
  EXPECT_DOUBLE_EQ(camera().offset.x, 9.5) << "between steps the camera holds";
  run("advance 1");
  EXPECT_EQ(camera().offset, (Vec2{5, 0})) << "the layout's offset comes back whole";
  EXPECT_EQ(shake()._timer, 0.0);
}

TEST_F(ScreenShakeTest, TheStrengthFallsWithTheTimeLeft) {
  std::string ones = "drawf";
  for (int i = 0; i < 24; ++i) ones += " 1";
  run(ones + "\ncall ScreenShake.shake 1.0 20 10");
  for (int step = 0; step < 10; ++step) run("frame 0.05");
  EXPECT_NEAR(shake()._timer, 0.5, 1e-9);
  run("frame 0.05");
  EXPECT_NEAR(camera().offset.x, 5, 1e-9) << "half-way the intensity is 5";
  EXPECT_NEAR(camera().offset.y, 5, 1e-9);
}

TEST_F(ScreenShakeTest, ASlowFrameCatchesUpEveryStepItSpans) {
  run("drawf 0 0  1 1  -1 -1  1 1  0.5 0.5\ncall ScreenShake.shake 1.0 20 10\nframe 0.2");
  EXPECT_EQ(driver().random().queued_reals(), 0u) << "four steps, two draws each";
  // Each step uses the frame's whole 0.2 s; the last blends the previous 1 toward 0.5.
  EXPECT_NEAR(camera().offset.x, 10 * (1 + 0.2 * (0.5 - 1)), 1e-9);
  EXPECT_NEAR(shake()._last_shook_timer, 0.0, 1e-9);
}

TEST_F(ScreenShakeTest, ANewShakeTakesBackTheShareOfTheOneBeforeIt) {
  run("drawf 1 1 1 1\ncall ScreenShake.shake 1.0 20 10\nframe 0.05");
  EXPECT_NE(camera().offset.x, 0.0);
  run("drawf -1 -1\ncall ScreenShake.shake 1.0 20 10");
  EXPECT_EQ(camera().offset, (Vec2{0, 0}));
  EXPECT_DOUBLE_EQ(shake()._amplitude, 10);
  run("advance 2");
  EXPECT_EQ(camera().offset, (Vec2{0, 0}));
}

TEST_F(ScreenShakeTest, AShakeWithoutDurationOrFrequencyIsRefused) {
  for (const char* call : {"call ScreenShake.shake 0 20 10", "call ScreenShake.shake 1 0 10",
                           "call ScreenShake.shake -1 20 10"}) {
    EXPECT_NE(failure(call), "") << call;
  }
  EXPECT_EQ(run("call ScreenShake.shake 0.5 10 3\nprop RoomStage/Camera offset_x"), "0\n");
}

}  // namespace
}  // namespace murk
