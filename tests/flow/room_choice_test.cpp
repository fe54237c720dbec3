// The offers of a level: the room-kind and enemy-kind draws with their exact comparisons,
// the boss levels, and what a press of an offer card sets going.
#include <string>
#include <vector>

#include "harness/game_test.h"

namespace murk {
namespace {

using RoomChoiceTest = GameTest;

// Builds the script line that queues the values in order: {9, 4} gives "draw 9 4". It ends without
// a line break, so a caller that adds more script has to start it with one.
std::string draws(const std::vector<int>& values) {
  std::string line = "draw";
  for (int v : values) line += " " + std::to_string(v);
  return line;
}

struct RoomDraw {
  int region;
  std::vector<int> draws;  // every draw the call takes, no more
  int kind;
};

TEST_F(RoomChoiceTest, RoomKindDrawsCompareWithLessThanAndStopAtTheFirstWin) {
  // The room draws come in the order fountain, treasure, shrine, rune, anvil, and an enemy is what
  // remains when all five fail. Pairs of cases mark the edge of corruption in each later region: a
  // 4 corrupts in region 2 and a 5 does not, then 9 and 10 in region 3, 14 and 15 in region 4, 19
  // and 20 in region 5.
  const RoomDraw cases[] = {
      {1, {9, 0}, RoomTable::FOUNTAIN},           // 9 < 10 wins; region 1 never corrupts
      {1, {10, 10, 10, 10, 10}, RoomTable::ENEMY},  // 10 is not below a chance of 10
      {1, {10, 9, 0}, RoomTable::TREASURE},
      {1, {100, 100, 100, 100, 0}, RoomTable::ANVIL},  // the anvil takes no corruption draw
      {5, {100, 100, 100, 100, 0}, RoomTable::ANVIL},
      {2, {9, 4}, RoomTable::FOUNTAIN_CORRUPTED},
      {2, {9, 5}, RoomTable::FOUNTAIN},
      {3, {100, 0, 9}, RoomTable::TREASURE_CORRUPTED},
      {3, {100, 0, 10}, RoomTable::TREASURE},
      {4, {100, 100, 0, 14}, RoomTable::SHRINE_CORRUPTED},
      {4, {100, 100, 0, 15}, RoomTable::SHRINE},
      {5, {100, 100, 100, 0, 19}, RoomTable::RUNE_CORRUPTED},
      {5, {100, 100, 100, 0, 20}, RoomTable::RUNE},
  };
  for (const RoomDraw& c : cases) {
    run("set Global.current_region " + std::to_string(c.region) + "\n" + draws(c.draws));
    EXPECT_EQ(game().room_choice().get_room_type(), c.kind) << "region " << c.region;
    EXPECT_EQ(get("Room.type"), std::to_string(c.kind) + "\n");
    // A leftover would mean that the call stopped sooner than the case says. So {9, 0} in region 1
    // also shows that the corruption draw is taken even where it cannot win.
    EXPECT_EQ(driver().random().queued_ints(), 0u) << "region " << c.region << ", kind " << c.kind;
    // A failed expectation does not end the loop, so the queue is emptied to keep leftover draws
    // out of the next case.
    driver().random().clear();
  }
}

// Empty draws mean that the level alone settles the kind, as on level 3 or on a boss level such as
// 10.
struct EnemyDraw {
  int level;
  std::vector<int> draws;
  int kind;
};

TEST_F(RoomChoiceTest, EnemyKindsFollowTheLevelBands) {
  // Neighbouring draws on one level mark where one kind gives way to the next: on level 19 a 6
  // still gives the Rat King and a 7 the Revenant.
  const EnemyDraw cases[] = {
      {1, {}, EnemyTable::GIANT_RAT},       {2, {}, EnemyTable::GIANT_RAT},
      {3, {}, EnemyTable::SKELETON},        {4, {0}, EnemyTable::GIANT_RAT},
      {9, {1}, EnemyTable::SKELETON},       {10, {}, EnemyTable::RAT_KING},
      {11, {1}, EnemyTable::GIANT_RAT},     {11, {2}, EnemyTable::SKELETON},
      {15, {3}, EnemyTable::SKELETON},      {15, {4}, EnemyTable::RAT_KING},
      {19, {6}, EnemyTable::RAT_KING},      {19, {7}, EnemyTable::REVENANT},
      {19, {10}, EnemyTable::REVENANT},     {20, {}, EnemyTable::SKELETON_LORD},
      {21, {1}, EnemyTable::REVENANT},      {21, {2}, EnemyTable::SKELETON_LORD},
      {29, {3}, EnemyTable::SKELETON_LORD}, {29, {6}, EnemyTable::VIPER_BAT},
      {29, {7}, EnemyTable::TWISTED_ENT},   {30, {}, EnemyTable::DEMONIC_GREATWOOD},
      {31, {1}, EnemyTable::VIPER_BAT},     {39, {5}, EnemyTable::MAMMOTH},
      {39, {10}, EnemyTable::ICE_GOLEM},    {40, {}, EnemyTable::FROST_GIANT},
      {41, {3}, EnemyTable::ICE_GOLEM},     {45, {6}, EnemyTable::STORM_GIANT},
      {49, {7}, EnemyTable::KRAKEN},        {50, {}, EnemyTable::SEA_KING},
  };
  for (const EnemyDraw& c : cases) {
    // A case without draws adds no draw line at all, so the script ends after setting the level
    // that get_type reads.
    run("set Global.current_level " + std::to_string(c.level) + "\n" +
        (c.draws.empty() ? "" : draws(c.draws)));
    EXPECT_EQ(EnemyTable::get_type(driver().random()), c.kind) << "level " << c.level;
    EXPECT_EQ(driver().random().queued_ints(), 0u) << "level " << c.level;
    driver().random().clear();
  }
}

// The Rat King and the Skeleton Lord do return as ordinary enemies after their own levels, as the
// cases above show on levels 15 and 21. These three must not, whichever n from 1 to 10 is drawn on
// levels 31 to 49, leaving out the boss level 40.
TEST_F(RoomChoiceTest, TheLaterBossesNeverComeAsOrdinaryEnemies) {
  const int late_bosses[] = {EnemyTable::DEMONIC_GREATWOOD, EnemyTable::FROST_GIANT,
                             EnemyTable::SEA_KING};
  for (int level = 31; level < 50; ++level) {
    if (EnemyTable::is_boss_level(level)) continue;
    Global.current_level = level;
    for (int n = 1; n <= 10; ++n) {
      // Each call has to use up its one queued number, or the next n would be read late and the
      // message would name the wrong draw.
      driver().random().queue_int(n);
      const int kind = EnemyTable::get_type(driver().random());
      for (int boss : late_bosses) EXPECT_NE(kind, boss) << "level " << level << ", n " << n;
    }
  }
}

TEST_F(RoomChoiceTest, EachEnemyOfferDrawsItsOwnEnemyAndThePressFightsIt) {
  // The offers are drawn 3.25 s after start-up, so stopping at 3 s leaves time to set the level
  // and queue the draws; the further 0.5 s then passes that moment.
  run("advance 3\nset Global.current_level 11\nset Global.current_region 2");
  // Offer 1: an enemy, n 1; offer 2: a fountain (9, no corruption); offer 3: an enemy, n 10.
  run(draws({100, 100, 100, 100, 100, 1, 9, 50, 100, 100, 100, 100, 100, 10}) + "\nadvance 0.5");
  // Fourteen draws are used: six for the first offer, two for the fountain and six for the third.
  // Each enemy's own draw follows straight after the five that made its room.
  EXPECT_EQ(driver().random().queued_ints(), 0u);
  EXPECT_EQ(run("get Room.room_1_type\nget Room.room_2_type\nget Room.room_3_type\n"
                "prop RoomChoice/Room1 image\nprop RoomChoice/Room2 image\n"
                "prop RoomChoice/Room3 image"),
            "2\n0\n2\nassets/enemies/button/giant-rat.webp\nassets/rooms/fountain.webp\n"
            "assets/enemies/button/revenant.webp\n");
  // Both enemy offers have room type 2, so only Enemy.current can tell which card's enemy the
  // press brought in.
  run("press RoomChoice/Room3");
  EXPECT_EQ(get("Enemy.current"), "3\n") << "the Revenant pictured on the card";
}

TEST_F(RoomChoiceTest, APressPlaysTheCardsAndStagesTheRoomOnceTheFirstCardIsDone) {
  // On level 1 an enemy offer needs no draw for its kind, so the twelve numbers make an enemy, a
  // fountain and an enemy. The closing "sounds" takes what has played so far, and the next one
  // lists the press alone.
  run("seed 1\nadvance 3\n" + draws({100, 100, 100, 100, 100, 9, 0, 100, 100, 100, 100, 100}) +
      "\nadvance 0.5\nsounds");
  // The HP of 3 is a marker: setting up a fight would overwrite it, so its survival shows that the
  // fountain started none. The chosen card plays fade_in while the others play fade_out, and
  // neither card asked about can be pressed meanwhile.
  EXPECT_EQ(run("set Enemy.hp_current 3\npress RoomChoice/Room2\nsounds\n"
                "prop RoomChoice/Room1 animation\nprop RoomChoice/Room2 animation\n"
                "prop RoomChoice/Room3 animation\npressable RoomChoice/Room1\n"
                "pressable RoomChoice/Room2\nget Enemy.current\nget Enemy.hp_current"),
            "assets/audio/zoom_in.ogg\nend\nfade_out\nfade_in\nfade_out\nfalse\nfalse\n0\n3\n")
      << "a fountain leaves the current enemy as it was";
  // The stage comes only when the first card's animation has ended.
  EXPECT_EQ(run("advance 0.75\nvisible RoomStage\nadvance 0.1\nvisible RoomStage\n"
                "prop RoomChoice/Room1 opacity\nprop RoomChoice/Room2 opacity\n"
                "visible RoomChoice"),
            "false\ntrue\n0\n0\ntrue\n")
      << "the offers stay shown, out of view, until RESET brings them back";
  // Showing the offers again has to undo what the press left behind, or the next level's cards
  // would stay at opacity 0 and refuse a press.
  EXPECT_EQ(run("call Main.show_room_choice\nprop RoomChoice/Room2 opacity\n"
                "prop RoomChoice/Room2 scale_x\npressable RoomChoice/Room2"),
            "1\n1\ntrue\n");
}

TEST_F(RoomChoiceTest, ABossLevelOffersOnlyItsBossAndTheNextLevelAllThree) {
  run("advance 3\nset Global.current_level 10\nadvance 0.5");
  EXPECT_EQ(run("visible RoomChoice/Room1\nvisible RoomChoice/Room2\nvisible RoomChoice/Room3\n"
                "prop RoomChoice/Room2 image\nvisible RoomChoice/Room2/BossEffect\n"
                "prop RoomChoice/Shimmering playing\nget Room.room_2_type"),
            "false\ntrue\nfalse\nassets/enemies/button/rat-king.webp\ntrue\ntrue\n2\n");
  EXPECT_EQ(driver().random().queued_ints(), 0u);
  // The room is staged when the first card's animation ends, so that card has to play even while a
  // boss level hides it; otherwise the fight would not begin.
  EXPECT_EQ(run("press RoomChoice/Room2\nvisible RoomChoice/Room2/BossEffect\n"
                "prop RoomChoice/Shimmering playing\nget Enemy.current\n"
                "prop RoomChoice/Room1 animation"),
            "false\nfalse\n2\nfade_out\n")
      << "the hidden first card still plays its fade-out";
  // The first card's animation ends between 0.75 and 0.85 s after the press, so 0.9 s is enough
  // for the fight to be set up.
  EXPECT_EQ(run("advance 0.9\nshown RoomChoice/Room1\nshown RoomChoice/Room3\n"
                "get Enemy.hp_current"),
            "true\ntrue\n10\n")
      << "the Rat King's fight is set up";
  // No draws are queued for this level, so the kinds are left to chance and only the cards'
  // visibility, effect and opacity are checked.
  run("set Global.current_level 11\nset Global.current_region 2\ncall Main.show_room_choice");
  EXPECT_EQ(run("visible RoomChoice/Room1\nvisible RoomChoice/Room3\n"
                "visible RoomChoice/Room2/BossEffect\nprop RoomChoice/Room1 opacity"),
            "true\ntrue\nfalse\n1\n");
}

TEST_F(RoomChoiceTest, TheLastLevelIsTheSeaKingsAlone) {
  run("advance 3\nset Global.current_level 50\nset Global.current_region 5\nadvance 0.5");
  // The picture, the caption and the enemy that the press sets must all agree on one kind, number
  // 13.
  EXPECT_EQ(run("prop RoomChoice/Room2 image\ntext RoomChoice/Room2/Caption\n"
                "press RoomChoice/Room2\nget Enemy.current"),
            "assets/enemies/button/sea-king.webp\nSea King\n13\n");
}

}  // namespace
}  // namespace murk
