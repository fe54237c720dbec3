// The run skeleton through the driver harness: the start-up banner, descents with their
// banners, region changes and healing, the final victory message, and start over.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "harness/game_test.h"

namespace murk {
namespace {

using Descent = GameTest;

TEST_F(Descent, StartUpShowsTheCellarBannerThenTheOffers) {
  EXPECT_EQ(text("LevelLabel"), "The Cellar - Level 1-1\n");
  // A line break inside a label is printed as a backslash and an n, so each answer stays on one
  // line; hence the doubled backslashes in the expected text.
  EXPECT_EQ(run("visible Alert\nadvance 0.25\nvisible Alert\ntext Alert\nprop Alert y\n"
                "prop Alert opacity\n"),
            "false\ntrue\nEntering\\nThe Cellar\n752\n0\n");
  EXPECT_EQ(run("advance 0.5\nprop Alert y\nadvance 1.5\nprop Alert y\nprop Alert opacity\n"),
            "552\n552\n1\n");
  // The closing 752 shows that the hidden banner is back at its starting place, ready for the next
  // rise.
  EXPECT_EQ(run("advance 0.5\nprop Alert y\nvisible RoomChoice\nadvance 0.5\n"
                "visible RoomChoice\nvisible Alert\nprop Alert y\n"),
            "352\nfalse\ntrue\nfalse\n752\n");
}

// The level being left, followed by what the descent from it shows, in order of appearance: the
// numeral, the new region's name, then the label of its first level.
struct Crossing {
  int from_level;
  const char* numeral_banner;
  const char* region_banner;
  const char* level_label;
};

TEST_F(Descent, EveryTenthLevelEntersANewRegion) {
  const Crossing crossings[] = {
      {10, "Descending to\\nLevel XI", "Entering\\nDark Cavern", "Dark Cavern - Level 2-1"},
      {20, "Descending to\\nLevel XXI", "Entering\\nDecaying Forest", "Decaying Forest - Level 3-1"},
      {30, "Descending to\\nLevel XXXI", "Entering\\nFrozen Tundra", "Frozen Tundra - Level 4-1"},
      {40, "Descending to\\nLevel XLI", "Entering\\nEndless Sea", "Endless Sea - Level 5-1"},
  };
  run("advance 3.5");
  for (const Crossing& c : crossings) {
    // The division gives the region only because each from_level is a multiple of ten, the last
    // level of its region: 10 / 10 = 1. For level 19, which lies in region 2, it would give 1.
    const int region = c.from_level / 10;
    // Level and region are set together because the loop jumps over the levels between the
    // crossings. There is no restart, so each pass has to play its descent out, 6.1 s in all,
    // before the next one begins.
    run("set Global.current_level " + std::to_string(c.from_level) + "\nset Global.current_region " +
        std::to_string(region) + "\ncall Main.descend\nadvance 0.1");
    EXPECT_EQ(text("Alert"), std::string(c.numeral_banner) + "\n");
    EXPECT_EQ(run("prop Alert y"), "494.08\n") << "a falling banner starts from y 376";
    // The region's banner begins 3 s after the numeral's, so both are sampled 0.1 s into their
    // movement and have covered the same distance: 494.08 - 376 = 118.08 downward, and 752 -
    // 633.92 = 118.08 upward.
    EXPECT_EQ(run("advance 3\nget Global.current_region\ntext Alert\nprop Alert y"),
              std::to_string(region + 1) + "\n" + c.region_banner + "\n" + "633.92\n");
    EXPECT_EQ(run("advance 3\ntext LevelLabel\nvisible RoomChoice"),
              std::string(c.level_label) + "\ntrue\n");
  }
}

// Level 20 is still the tenth level of region 2, so no second banner follows and the descent is
// over after 3.05 s, about half the time of a crossing.
TEST_F(Descent, LevelsInsideARegionShowOnlyTheNumeral) {
  run("advance 3.5\nset Global.current_level 19\nset Global.current_region 2\ncall Main.descend");
  EXPECT_EQ(run("advance 3.05\ntext LevelLabel\nvisible Alert\nget Global.total_turns"),
            "Dark Cavern - Level 2-10\nfalse\n2\n");
  EXPECT_EQ(run("sounds"), "assets/audio/descending_footsteps.ogg\nend\n");
}

// Vitality and endurance set the maxima, hp and stamina the values before the descent; the last
// two fields are the values expected after it.
struct Healing {
  int vitality;
  int hp;
  int endurance;
  int stamina;
  int hp_after;
  int stamina_after;
};

TEST_F(Descent, HealsUpToTheMaximumOnly) {
  const Healing cases[] = {
      {3, 3, 3, 1, 6, 4},    // vitality 3: HP 3 of 8 becomes 6; stamina 1 of 4 becomes 4
      {3, 7, 3, 3, 8, 4},    // one short of the maximum: healed to it, not past it
      {3, 10, 3, 6, 10, 6},  // overcharged values stay as they are
      {3, 8, 3, 4, 8, 4},    // full: nothing
  };
  run("advance 3.5");
  for (const Healing& c : cases) {
    // PlayerStats.init has to follow the attributes, since the new maxima come from them, and the
    // current values are set after it. The 3.1 s let the descent finish before the figures are
    // read and the next case begins.
    run("set Player.vitality " + std::to_string(c.vitality) + "\nset Player.endurance " +
        std::to_string(c.endurance) + "\ncall PlayerStats.init\nset Player.hp_current " +
        std::to_string(c.hp) + "\nset Player.stamina_current " + std::to_string(c.stamina) +
        "\ncall Main.descend\nadvance 3.1");
    EXPECT_EQ(run("get Player.hp_current\nget Player.stamina_current"),
              std::to_string(c.hp_after) + "\n" + std::to_string(c.stamina_after) + "\n")
        << "HP " << c.hp << ", stamina " << c.stamina;
  }
  // The last case leaves HP at 8 of 8, so the 9 shows that Main.heal itself adds without a limit;
  // stopping at the maximum belongs to the descent.
  EXPECT_EQ(run("advance 2\nprop PlayerStats/HpBar/HealEffect emitting\ncall Main.heal 1\n"
                "prop PlayerStats/HpBar/HealEffect emitting\nget Player.hp_current"),
            "false\ntrue\n9\n");
}

TEST_F(Descent, FinalVictoryAfterTheLastLevel) {
  run("advance 3.5");
  // 49 descents lead from level 1 to level 50. The 3.1 s cover a descent within a region, while at
  // a crossing the region's banner has only just started when the next call comes.
  for (int level = 1; level < 50; ++level) run("call Main.descend\nadvance 3.1");
  EXPECT_EQ(run("get Global.current_level\nget Global.current_region\nvisible Victory"),
            "50\n5\nfalse\n");
  // Asking for the sounds also empties the list, so the later answer holds only what the final
  // descent plays. That descent counts as a turn, 1 + 50 = 51, but leaves the level at 50.
  run("sounds\ncall Main.descend\nadvance 1");
  EXPECT_EQ(run("text Victory/Title\ntext Victory/LootXP\nvisible Victory/Quit\n"
                "visible Victory/Continue\nget Global.current_level\nsounds"),
            "You Won!\nThank you for playing Murkholm 0.3.\\nWon in 51 turns, with 0 deaths.\n"
            "true\nfalse\n50\nassets/audio/boss_defeated.ogg\nend\n");
  // This script goes to the driver directly so that its exit code and raw output can be checked.
  // The get after the press prints nothing, which proves that the script stopped at Quit.
  std::istringstream quit("press Victory/Quit\nget Player.deaths\n");
  std::ostringstream out, err;
  EXPECT_EQ(driver().run_script(quit, out, err), 0);
  EXPECT_EQ(out.str(), "quit\n") << "Quit ends the run at once";
}

TEST_F(Descent, StartOverInTheMiddleOfABannerDropsTheOldRun) {
  run("advance 3.5\nset Global.level_up_points 2\nset Player.strength 5\ncall Main.descend\n"
      "advance 1\npress MenuButton");
  EXPECT_EQ(run("visible MenuPanel\nvisible MenuButton"), "true\nfalse\n");
  // Opening the menu does not end the descent: its flow is still there for the start over to drop.
  EXPECT_EQ(driver().main().world().flows.running(), 1u) << "the descent";
  run("press MenuPanel/StartOver");
  // The count is 1 before and after the press, so by itself it would not show that the old flow
  // was replaced. The empty animator and the single pending wait do: leftovers of the old descent
  // would add to them.
  EXPECT_EQ(driver().main().world().flows.running(), 1u) << "only the new run's start-up";
  EXPECT_EQ(driver().main().world().animator.running(), 0u);
  EXPECT_EQ(driver().main().world().clock.pending(), 1u) << "its quarter-second pause";
  // A start over counts as a death and puts the level and the strength back to 1, but keeps the
  // unspent level-up points and the turn count, both 2 here.
  EXPECT_EQ(run("get Player.deaths\nget Global.current_level\nget Player.strength\n"
                "get Global.level_up_points\nget Global.total_turns\nvisible Alert\n"
                "visible MenuPanel\nvisible MenuButton\ntext LevelLabel"),
            "1\n1\n1\n2\n2\nfalse\nfalse\ntrue\nThe Cellar - Level 1-1\n");
  // The old descent would have finished its banner and raised nothing more; the new run
  // opens with the Cellar banner instead.
  EXPECT_EQ(run("advance 0.3\ntext Alert\nadvance 5\nget Global.current_level\ntext LevelLabel"),
            "Entering\\nThe Cellar\n1\nThe Cellar - Level 1-1\n");
}

// The backend hears the pictures and sounds of each region as the run enters it: at the
// start, at the crossing into the next region, and when the run starts over in the first.
TEST_F(Descent, EachRegionEnteredTellsItsOwnAssets) {
  // The three lists grow together, one entry for each call of the listener, so the same index in
  // each belongs to the same region entered.
  std::vector<std::vector<std::string>> told;
  std::vector<std::vector<std::string>> sounds;
  std::vector<bool> ahead;
  driver().host().region_assets().listen([&](const RegionAssets::Region& entered, bool load_ahead) {
    told.push_back(entered.pictures);
    sounds.push_back(entered.sounds);
    ahead.push_back(load_ahead);
  });
  // The comparison includes the order: the background first, then each enemy's stage picture
  // followed by its button picture.
  const std::vector<std::string> cellar{
      "assets/rooms/cellar.webp",          "assets/enemies/giant-rat.webp",
      "assets/enemies/button/giant-rat.webp", "assets/enemies/skeleton.webp",
      "assets/enemies/button/skeleton.webp",  "assets/enemies/rat-king.webp",
      "assets/enemies/button/rat-king.webp"};
  run("advance 0.2");
  EXPECT_TRUE(told.empty()) << "not before the start-up's pause ends";
  run("advance 0.1");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0], cellar);
  EXPECT_EQ(sounds[0], (std::vector<std::string>{
                           "assets/audio/attack_giant_rat.ogg", "assets/audio/giant_rat_death.ogg",
                           "assets/audio/medium_hit.ogg", "assets/audio/skeleton_death.ogg"}))
      << "each sound once, though the rat king shares both of its";
  // Level 9 to 10 stays inside the first region; the next descend, from 10 to 11, is the crossing.
  // Its 3 s are just enough, as the region is entered when the numeral's banner ends.
  run("advance 3.5\nset Global.current_level 9\ncall Main.descend\nadvance 3.5");
  EXPECT_EQ(told.size(), 1u) << "a descent within the region tells nothing";
  run("call Main.descend\nadvance 3");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[1].front(), "assets/rooms/cavern.webp");
  EXPECT_EQ(told[1].size(), 11u) << "the background, and five enemies on stage and button";
  EXPECT_NE(std::find(told[1].begin(), told[1].end(), "assets/enemies/button/skeleton-lord.webp"),
            told[1].end());
  run("press MenuButton\npress MenuPanel/StartOver\nadvance 0.3");
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told[2], cellar);
  EXPECT_EQ(ahead, (std::vector<bool>{false, true, true}))
      << "loaded ahead at a crossing and a start over; the game's first offers hold only what "
         "they show";
  // The listener holds references to this test's local lists, so it has to be taken off before
  // they go out of scope.
  driver().host().region_assets().listen({});
}

TEST_F(Descent, MenuAndToggles) {
  EXPECT_EQ(run("press MenuButton\npress MenuPanel/Continue\nvisible MenuPanel\nvisible MenuButton"),
            "false\ntrue\n");
  EXPECT_EQ(run("shown RoomStage/FogNew\npress FogToggle\nshown RoomStage/FogNew\n"
                "press FogToggle\nshown RoomStage/FogNew"),
            "false\ntrue\nfalse\n");
  // The panel counts as visible from the press on, while its opacity is still 0; the fade is done
  // within the second.
  EXPECT_EQ(run("press ViewSkills\nvisible ViewSkills\nvisible Skills\nprop Skills opacity\n"
                "advance 1\nprop Skills opacity"),
            "false\ntrue\n0\n1\n");
}

TEST_F(Descent, FrameRateLabelShowsTheMeasuredRate) {
  EXPECT_EQ(run("advance 1.5\ntext FpsLabel"), "FPS: 60\n");
}

}  // namespace
}  // namespace murk
