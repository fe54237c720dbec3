// The numbers a script gives the driver: each finite and within its command's range, or the
// command is refused with its line and nothing moves; and the rules' sums at the ends of what
// the driver admits, which saturate at the ends of an int instead of wrapping (the sanitizer
// build runs these too, and aborts on any signed overflow).
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

using DriverInput = GameTest;

struct Refusal {
  const char* line;
  const char* error;
};

TEST_F(DriverInput, ANumberOutsideItsRangeIsRefusedAndMovesNothing) {
  // Two kinds of refusal are told apart. Text that does not parse as the wanted type is "not a
  // ..." something: 1e999 is too large for a double, 4294967396 is 2^32 + 100 and would become 100
  // if cut to 32 bits, and 18446744073709551616 is 2^64, one more than an unsigned 64-bit seed
  // holds. A number that parses but lies beyond the command's limits is quoted as written,
  // together with the range: 2147483647 fits an int and is still refused by `Main.heal`.
  const Refusal cases[] = {
      {"advance inf", "not a time: inf"},
      {"advance nan", "not a time: nan"},
      {"advance 3e14", "3e14 is outside the range 0 to 86400 of advance"},
      {"advance -0.5", "not a time: -0.5"},
      {"frame nan", "not a time: nan"},
      {"frame inf", "not a time: inf"},
      {"frame 1e20", "1e20 is outside the range 0 to 60 of frame"},
      {"frame 1e999", "not a time: 1e999"},
      {"drawf nan", "not a number: nan"},
      {"drawf 0.5 -inf", "not a number: -inf"},
      {"draw 4294967396", "not a number: 4294967396"},
      {"draw 99999999999999999999", "not a number: 99999999999999999999"},
      {"draw -2147483649", "not a number: -2147483649"},
      {"seed -1", "not a whole number: -1"},
      {"seed 18446744073709551616", "not a whole number: 18446744073709551616"},
      {"autoplay 1 -1 player", "not a seed: -1"},
      {"autoplay 1 18446744073709551616 player", "not a seed: 18446744073709551616"},
      {"autoplay 10000001 1 player",
       "10000001 is outside the range 1 to 10000000 of autoplay's runs"},
      {"autoplay 4294967297 1 player", "not a number of runs: 4294967297"},
      {"set Player.current_weapon_ore 4294967296", "not a whole number or kind: 4294967296"},
      {"set Global.current_level 4294967297", "not a whole number or kind: 4294967297"},
      {"set Player.vitality 2147483647",
       "2147483647 is outside the range -1000000 to 1000000 of Player.vitality"},
      {"set Player.attack_base -1000001",
       "-1000001 is outside the range -1000000 to 1000000 of Player.attack_base"},
      {"set Main.whirlwind_attacks_left -2147483648",
       "-2147483648 is outside the range -1000000 to 1000000 of Main.whirlwind_attacks_left"},
      {"call Main.heal 2147483647",
       "2147483647 is outside the range -1000000 to 1000000 of Main.heal"},
      {"call Main.replenish_stamina -1000001",
       "-1000001 is outside the range -1000000 to 1000000 of Main.replenish_stamina"},
      {"call Main.heal 4294967297", "not a whole number or kind: 4294967297"},
      {"call ScreenShake.shake 1 inf 1", "not a number: inf"},
      {"call ScreenShake.shake 1 1e20 1",
       "1e20 is outside the range 0 to 1000 of a shake's frequency"},
      {"call ScreenShake.shake 1e9 20 1",
       "1e9 is outside the range 0 to 3600 of a shake's duration"},
      {"call ScreenShake.shake 1 30 nan", "not a number: nan"},
      {"call ScreenShake.shake 1 30 -1e7",
       "-1e7 is outside the range -1000000 to 1000000 of a shake's amplitude"},
  };
  // The cases share one game with no restart between them, so a change let through by one would
  // also show in the checks of those after it.
  for (const Refusal& c : cases) {
    EXPECT_EQ(failure(c.line), "error: line 1: " + std::string(c.error) + "\n") << c.line;
    EXPECT_EQ(run("time"), "0\n") << c.line;
    // In "drawf 0.5 -inf" the first number is good, so an empty queue shows that nothing is queued
    // until the whole line has been checked.
    EXPECT_EQ(driver().random().queued_reals(), 0u) << c.line;
    // A timer still at 0 shows that no shake began, even where only the last of the three
    // arguments was bad.
    EXPECT_EQ(game().screen_shake()._timer, 0.0) << c.line;
    EXPECT_EQ(get("Player.hp_current"), "4\n") << c.line;
  }
}

// The counterpart of the refusals: values exactly on a limit go through, and a zero step is
// accepted without moving the clock.
TEST_F(DriverInput, TheEndsOfEachRangeAreTaken) {
  EXPECT_EQ(run("frame 60\nframe 0\nadvance 0\ntime"), "60\n");
  // The first seed is 2^64 - 1, the largest that fits; the second shows that a leading plus sign
  // is allowed.
  EXPECT_EQ(run("seed 18446744073709551615\nseed +7"), "");
  EXPECT_EQ(run("set Player.strength -1000000\nget Player.strength\n"
                "set Main.double_strike_attacks_left 1000000\nget Main.double_strike_attacks_left"),
            "-1000000\n1000000\n");
  // A new game has 4 HP and 2 stamina, so the sums are 4 + 1000000 and 2 - 1000000. Neither is
  // held to the character's maximum or to zero.
  EXPECT_EQ(run("call Main.heal 1000000\ncall Main.replenish_stamina -1000000\n"
                "get Player.hp_current\nget Player.stamina_current"),
            "1000004\n-999998\n");
  // A frequency of 1000 gives a period of 1 / 1000 = 0.001, and the frame of 0.002 is longer than
  // that period.
  EXPECT_EQ(run("call ScreenShake.shake 3600 1000 -1000000\nframe 0.002\n"
                "get ScreenShake._period_in_ms"),
            "0.001\n");
  // `draw` takes the whole range of an int, while `drawf` takes finite numbers far outside 0 to 1.
  EXPECT_EQ(run("draw -2147483648 2147483647\ndrawf -1e300 1e300"), "");
}

// `line` written `times` times, one a line.
std::string repeated(const std::string& line, int times) {
  // Each copy ends in a newline, so callers can append the next command directly.
  std::string script;
  for (int i = 0; i < times; ++i) script += line + "\n";
  return script;
}

// Enough heals of a million, up or down, to pass either end of an int.
constexpr int PAST_AN_INT = 2148;

// `script` is a std::string because most cases are joined at run time from `repeated` and the
// shared openings. `answers` holds the output of the script's queries in order, one a line.
struct Extreme {
  const char* name;
  std::string script;  // from the offers of level 1
  std::string answers;
};

TEST_F(DriverInput, TheRulesSaturateAtTheEndsOfWhatTheDriverAdmits) {
  const std::string fight = "call Main.show_room ENEMY\nadvance 1\n";
  // `PlayerStats.init` comes after the three sets, so that it works from the new figures.
  const std::string strong = "set Player.strength 1000000\nset Player.attack_base 1000000\n"
                             "set Global.crit_modifier 1000000\ncall PlayerStats.init\n";
  // The second query in a case often shows that play goes on from the pinned value: 2147483647
  // less a million is 2146483647, and the descent lifts -2147483648 by 1. Stamina needs twice the
  // repeats on the way down, as the two ends lie 4294967295 apart and 4296 steps of a million
  // cover 4296000000. In the last case the requirement is pinned at 2147483647, so with experience
  // at -1000000 the difference is 2148483647, more than an int holds; the win still adds just 4.
  const Extreme cases[] = {
      {"the requirement of level a million",
       "set Player.level 1000000\ncall Main.init\nget Player.xp_to_next_level\n"
       "set Player.level -1000000\ncall Main.init\nget Player.xp_to_next_level",
       "2147483647\n2147483647\n"},
      {"HP healed past the top", repeated("call Main.heal 1000000", PAST_AN_INT) +
                                     "get Player.hp_current\ncall Main.heal -1000000\n"
                                     "get Player.hp_current",
       "2147483647\n2146483647\n"},
      {"HP drained past the bottom, then the descent heals",
       repeated("call Main.heal -1000000", PAST_AN_INT) +
           "get Player.hp_current\ncall Main.descend\nadvance 8\nget Player.hp_current",
       "-2147483648\n-2147483647\n"},
      {"stamina past both ends", repeated("call Main.replenish_stamina 1000000", PAST_AN_INT) +
                                     "get Player.stamina_current\n" +
                                     repeated("call Main.replenish_stamina -1000000", 2 * PAST_AN_INT) +
                                     "get Player.stamina_current",
       "2147483647\n-2147483648\n"},
      {"a critical blow of a million times a million", fight + strong +
           "set Enemy.hp_current -1000000\ndraw 0 0 100\npress CombatOptions/QuickStrike\n"
           "advance 0.05\ntext RoomStage/Damage\nget Enemy.hp_current",
       "2147483647\n0\n"},
      {"a Bash paid for from the bottom of stamina",
       "set Player.bash 1\nset Player.stamina_current 4\n" + fight +
           repeated("call Main.replenish_stamina -1000000", PAST_AN_INT) +
           "draw 100 100 100\npress CombatOptions/Bash\nget Player.stamina_current",
       "-2147483648\n"},
      {"an enemy blow on the bottom of HP", "set Enemy.current MAMMOTH\n" + fight +
           repeated("call Main.heal -1000000", PAST_AN_INT) +
           "draw 100 0 100\npress CombatOptions/QuickStrike\nadvance 1.5\nget Player.hp_current",
       "0\n"},
      {"the stalemate's figures of a million times a million", fight + strong +
           "set Player.defense 1000000\ndraw 100 0 100\npress CombatOptions/QuickStrike\n"
           "advance 1.5\nvisible CombatOptions",
       "true\n"},
      {"experience owed from a requirement at the top", fight + strong +
           "set Player.level 1000000\ncall Main.init\nset Player.xp -1000000\n"
           "draw 0 100\npress CombatOptions/QuickStrike\nadvance 3\nget Player.xp",
       "-999996\n"},
  };
  // From the bottom of an int the fountain's heal to the maximum is more than an int holds.
  const Refusal rooms[] = {{"FOUNTAIN", "-1\n"}, {"FOUNTAIN_CORRUPTED", "1\n"},
                           {"TREASURE_CORRUPTED", "1\n"}};
  // HP starts each round pinned at -2147483648. The fountain's heal is itself limited to
  // 2147483647, and the two add up to -1; both corrupted rooms end at 1 instead.
  for (const Refusal& room : rooms) {
    pass_opening();
    EXPECT_EQ(run(repeated("call Main.heal -1000000", PAST_AN_INT) + "call Main.show_room " +
                  room.line + "\nadvance 3\nget Player.hp_current"),
              room.error)
        << room.line;
    // Drained HP would carry over into the next room, so each round begins from a new game, and
    // `pass_opening` has to be run again.
    restart();
  }
  // The case's name is printed on a failure, since a script of thousands of lines would not show
  // which rule broke.
  for (const Extreme& c : cases) {
    pass_opening();
    EXPECT_EQ(run(c.script), c.answers) << c.name;
    restart();
  }
}

}  // namespace
}  // namespace murk
