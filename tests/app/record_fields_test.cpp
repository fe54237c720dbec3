// Writing a record field from a script: a kind, tier or level that indexes the game's tables
// is held to what the tables hold, so a script cannot have the game read past a table's end;
// every other field takes any value within a million either way, as the rules' edge cases need.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

using RecordFields = GameTest;

struct Bounds {
  const char* field;
  int lowest;
  int highest;
};

TEST_F(RecordFields, KindsTiersAndLevelsStayWithinTheirTables) {
  const Bounds cases[] = {
      {"Player.current_weapon", 0, 5},  {"Player.current_weapon_ore", 0, 5},
      {"Player.current_armor", 0, 5},   {"Player.current_armor_ore", 0, 5},
      {"Player.inventory_type", 0, 1},  {"Player.focus", 0, 3},
      {"Player.quick_strike", 0, 3},    {"Player.regenerator", 0, 3},
      {"Enemy.current", 0, 13},         {"Global.current_level", 1, 50},
      {"Global.current_region", 1, 5},  {"Room.room_2_type", 0, 9},
  };
  for (const Bounds& c : cases) {
    const std::string field = c.field;
    const std::string range =
        " is outside the range " + std::to_string(c.lowest) + " to " + std::to_string(c.highest);
    for (const int end : {c.lowest, c.highest}) {
      EXPECT_EQ(run("set " + field + " " + std::to_string(end) + "\nget " + field),
                std::to_string(end) + "\n");
    }
    const std::string before = get(field);
    for (const int outside : {c.lowest - 1, c.highest + 1}) {
      const std::string value = std::to_string(outside);
      EXPECT_EQ(failure("set " + field + " " + value),
                "error: line 1: " + value + range + " of " + field + "\n");
      EXPECT_EQ(get(field), before) << field << " was written";
    }
  }
  EXPECT_EQ(failure("set Player.current_weapon SEA_KING"),
            "error: line 1: SEA_KING is outside the range 0 to 5 of Player.current_weapon\n");
}

TEST_F(RecordFields, OtherFieldsTakeAnyValueWithinAMillion) {
  EXPECT_EQ(run("set Player.strength -3\nset Player.hp_current 250\nset Global.skill_points -1\n"
                "set Main.whirlwind_attacks_left 4\nget Player.strength\nget Player.hp_current\n"
                "get Global.skill_points\nget Main.whirlwind_attacks_left"),
            "-3\n250\n-1\n4\n");
}

}  // namespace
}  // namespace murk
