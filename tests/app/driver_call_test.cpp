// The operations a script calls by name: the argument each takes is checked before it runs,
// and a name with the wrong count of arguments is refused as unknown.
#include <string>

#include "harness/game_test.h"

namespace murk {
namespace {

using DriverCall = GameTest;

struct Refused {
  const char* line;
  const char* error;
};

TEST_F(DriverCall, RefusesWhatItCannotRunAndChangesNothing) {
  const Refused cases[] = {
      {"call Main.show_room 10", "not a room kind: 10"},
      {"call Main.show_room -1", "not a room kind: -1"},
      {"call Main.heal 1000001", "1000001 is outside the range -1000000 to 1000000 of Main.heal"},
      {"call Main.replenish_stamina -1000001",
       "-1000001 is outside the range -1000000 to 1000000 of Main.replenish_stamina"},
      {"call Main.heal x", "not a whole number or kind: x"},
      {"call Main.heal", "unknown operation or wrong arguments: Main.heal"},
      {"call Main.init 1", "unknown operation or wrong arguments: Main.init"},
      {"call Main.attack 0", "unknown operation or wrong arguments: Main.attack"},
  };
  const std::string before = run("state");
  for (const Refused& c : cases) {
    EXPECT_EQ(failure(c.line), std::string("error: line 1: ") + c.error + "\n") << c.line;
    EXPECT_EQ(run("state"), before) << c.line;
  }
}

TEST_F(DriverCall, RunsAnOperationWithItsArgument) {
  EXPECT_EQ(run("set Player.hp_current 10\ncall Main.heal 5\nget Player.hp_current\n"
                "call Main.show_room ENEMY\nvisible RoomStage"),
            "15\ntrue\n");
}

}  // namespace
}  // namespace murk
