// The staging common to every room: the region's background, air, fog and music, the fade and
// the zoom, and the pause before the room's own steps.
#include "harness/game_test.h"

namespace murk {
namespace {

using RoomStageTest = GameTest;

TEST_F(RoomStageTest, TheSetUpDressesTheStageForTheRegionAndStartsTheMusicWhereTheDrawSays) {
  // The queued draw of 37.25 is what the stage takes as the music's start. The script ends without
  // advancing, so the checks up to the loop below see the room at time zero.
  run("advance 3.5\nset Global.current_region 2\nset Global.current_level 11\n"
      "drawf 37.25\ncall Main.show_room ENEMY");
  const Image& background = game().room_stage().background();
  EXPECT_EQ(background.pivot.x, 600);
  EXPECT_EQ(background.pivot.y, 337.5);
  // The music has its stream but is silent, and the stage counts as visible although its opacity
  // is still 0.
  EXPECT_EQ(run("prop RoomStage/Background image\nprop RoomStage/Music stream\n"
                "prop RoomStage/Music playing\nshown RoomStage/Fog\n"
                "prop RoomStage/InitialFog emitting\nprop RoomStage opacity\nvisible RoomStage"),
            "assets/rooms/cavern.webp\nassets/audio/cellar.ogg\nfalse\nfalse\ntrue\n0\ntrue\n");
  for (int region = 1; region <= 5; ++region) {
    EXPECT_EQ(run("shown RoomStage/RegionEffect" + std::to_string(region)),
              region == 2 ? "true\n" : "false\n")
        << "only the region's own air";
  }
  // The first 0.1 s is the pause. The position is still exactly 37.25 at its end, so the pause
  // does not count as playing time.
  EXPECT_EQ(run("advance 0.1\nprop RoomStage/Music playing\nprop RoomStage/Music position\n"
                "get Enemy.hp_current"),
            "true\n37.25\n4\n")
      << "the fight is set up once the pause is over";
  // Cubic ease-out half-way through the second-long zoom: 1 + 0.1 * 0.875.
  EXPECT_EQ(run("advance 0.4\nprop RoomStage/Background scale_x\nprop RoomStage/Background scale_y\n"
                "prop RoomStage opacity\nadvance 0.5\nprop RoomStage/Background scale_x"),
            "1.0875\n1.0875\n0.875\n1.1\n");
}

TEST_F(RoomStageTest, EveryRoomDrawsItsOwnMusicStartAndTheZoomStartsAgainFromOne) {
  run("advance 3.5\ndrawf 60\ncall Main.show_room ENEMY\nadvance 1.2");
  // Of the 1.2 s, the pause takes 0.1 and 1.1 are played: 60 + 1.1 = 61.1.
  EXPECT_EQ(run("prop RoomStage/Music position"), "61.1\n") << "a start at 60 s plays on";
  // The first room's zoom has ended at 1.1 by now, so a scale of 1 shows that it was reset.
  run("call Main.init\ndrawf 0\ncall Main.show_room ENEMY");
  EXPECT_EQ(run("prop RoomStage/Background scale_x\nadvance 0.1\nprop RoomStage/Music position"),
            "1\n0\n");
}

}  // namespace
}  // namespace murk
