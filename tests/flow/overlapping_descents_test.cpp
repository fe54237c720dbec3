// Two descents at once: the view-skills button leads to a descent while another runs, and
// so does a second press of the victory panel's Continue while it fades out. Each descent
// goes down one level, and the one that reaches a new region's first level enters it.
#include "harness/game_test.h"

namespace murk {
namespace {

using OverlappingDescents = GameTest;

TEST_F(OverlappingDescents, TheDescentThatReachesANewRegionEntersIt) {
  run("advance 3.5\nset Global.current_level 10\ncall Main.descend\nadvance 1\n"
      "press ViewSkills\npress Skills/Continue");
  EXPECT_EQ(run("get Global.current_level\ntext Alert"), "12\nDescending to\\nLevel XII\n");
  EXPECT_EQ(run("advance 2.1\nget Global.current_region\ntext Alert"),
            "2\nEntering\\nDark Cavern\n")
      << "the first descent's banner has ended on level 12, which it did not reach";
  EXPECT_EQ(run("advance 4\nget Global.current_region\ntext LevelLabel"),
            "2\nDark Cavern - Level 2-2\n");
}

TEST_F(OverlappingDescents, TheSecondOfTwoDescentsIntoTheSameRegionChangesNothing) {
  run("advance 3.5\nset Global.current_level 9\ncall Main.descend\nadvance 1\n"
      "press ViewSkills\npress Skills/Continue\nadvance 2.1");
  EXPECT_EQ(run("get Global.current_level\nget Global.current_region"), "11\n1\n")
      << "level 10 is still in the Cellar; the second descent's banner runs on";
  EXPECT_EQ(run("advance 1\nget Global.current_region\ntext Alert"),
            "2\nEntering\\nDark Cavern\n");
}

}  // namespace
}  // namespace murk
