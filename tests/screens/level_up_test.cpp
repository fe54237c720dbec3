// The attribute screen: the enabling of its buttons against the points and the baselines,
// the refresh after every change, and presses that must not count.
#include "screens/level_up.h"

#include "core/player_stats.h"
#include "screen_fixture.h"

namespace murk {
namespace {

// In the order `state()` prints them. Their initials must differ, as `initial_row` finds a row by
// its first letter.
constexpr const char* ROWS[] = {"Strength", "Dexterity", "Vitality", "Endurance"};

class LevelUpScreen : public ScreenTest {
 protected:
  // The points go into the record before the screen opens, because the buttons are enabled from
  // them at once. Opening again also makes the current values the new baselines.
  void open(int points) {
    Global.level_up_points = points;
    open_point_screen(screen);
  }

  // Presses such as "S+ D- ...": the row's initial, then its Increase or Decrease. Each
  // press must be one a pointer could make.
  void press_all(const std::string& presses) {
    // A press takes two characters and a space, so "S+ D+" is read at 0 and 3. Adding to `i`
    // rather than subtracting from the unsigned size lets an empty string end the loop at once.
    for (std::size_t i = 0; i + 1 < presses.size(); i += 3) {
      const std::string row = initial_row(presses[i]);
      const std::string path = row + (presses[i + 1] == '+' ? "/Increase" : "/Decrease");
      EXPECT_TRUE(press(screen, path)) << path;
    }
  }

  // `Points`, then for each row its value, '+' while its Increase is enabled and '-' while
  // its Decrease is: "0 2.- 1.. 1.. 1..".
  std::string state() {
    std::string out = text(screen, "Points");
    for (const std::string row : ROWS) {
      // A dot stands for a disabled button, so "2.-" is a value of 2 that can only be lowered.
      out += " " + text(screen, row + "/CurrentValue") +
             (button(screen, row + "/Increase").enabled ? "+" : ".") +
             (button(screen, row + "/Decrease").enabled ? "-" : ".");
    }
    return out;
  }

  static std::string initial_row(char initial) {
    for (const std::string row : ROWS) {
      if (row[0] == initial) return row;
    }
    // `ADD_FAILURE` fails the test without leaving the function, so a row must still be returned.
    ADD_FAILURE() << "no row starts with " << initial;
    return ROWS[0];
  }

  LevelUp screen{audio, counted()};
};

// `presses` is written as `press_all` reads it, and `after` as `state()` prints it.
struct Allocation {
  const char* what;
  int points;
  const char* presses;
  const char* after;
};

TEST_F(LevelUpScreen, ButtonsFollowThePointsAndTheBaselines) {
  // In "S+ D+ S+ S- S-" with 3 points, the three raises leave 0 points, and the two takings back
  // make it 2. Strength is at its baseline of 1 again and cannot go lower, while Dexterity at 2
  // still can.
  const Allocation cases[] = {
      {"an opening with points", 2, "", "2 1+. 1+. 1+. 1+."},
      {"an opening without points", 0, "", "0 1.. 1.. 1.. 1.."},
      {"the only point spent", 1, "S+", "0 2.- 1.. 1.. 1.."},
      {"and taken back", 1, "S+ S-", "1 1+. 1+. 1+. 1+."},
      {"two rows raised", 3, "S+ D+ S+", "0 3.- 2.- 1.. 1.."},
      {"one lowered to its baseline, the other still lowerable", 3, "S+ D+ S+ S- S-",
       "2 1+. 2+- 1+. 1+."},
      {"rows lowered in any order", 3, "V+ E+ V- E-", "3 1+. 1+. 1+. 1+."},
  };
  for (const Allocation& c : cases) {
    // All cases share one screen, so the records, the count and the sounds are cleared before
    // each. Clearing them before the opening means that a refresh or click made by the opening
    // itself would fail the case.
    reset_records();
    calls = 0;
    sounds();
    open(c.points);
    press_all(c.presses);
    EXPECT_EQ(state(), c.after) << c.what;
    // Text for n presses has 3n - 1 characters: "S+ D+ S+" has 8, and 9 / 3 is 3. The empty text
    // gives 1 / 3, which is 0.
    const std::size_t presses = (std::string(c.presses).size() + 1) / 3;
    EXPECT_EQ(calls, static_cast<int>(presses)) << c.what << ": one refresh per press";
    EXPECT_EQ(sounds(), std::vector<std::string>(presses, "assets/audio/button_click.ogg"))
        << c.what;
    // Points left unspent do not block leaving the screen.
    EXPECT_TRUE(button(screen, "Continue").pressable()) << c.what;
  }
}

TEST_F(LevelUpScreen, ShowsItsNamesAndDescriptions) {
  EXPECT_EQ(text(screen, "Strength/Name"), "Strength");
  EXPECT_EQ(text(screen, "Strength/Description"),
            "You gain 1 attack power for every 2 strength, which is added to weapon damage.");
  EXPECT_EQ(text(screen, "Dexterity/Description"),
            "Determines your crit %, and to a lesser degree hit %.");
  EXPECT_EQ(text(screen, "Vitality/Description"),
            "Determines health, restoration every descent, and HP Overcharged by Fountains.");
  EXPECT_EQ(text(screen, "Endurance/Name"), "Endurance");
  EXPECT_EQ(text(screen, "Endurance/Description"),
            "Determines stamina, restoration every descent, and stamina Overcharged by "
            "Fountains.");
}

// The first opening leaves Strength at 2 and one point. The second takes 2 as the baseline, so a
// raise to 3 can be taken back, but Decrease is then disabled at 2.
TEST_F(LevelUpScreen, PointsLeftStayForTheNextOpening) {
  open(2);
  press_all("S+");
  open(Global.level_up_points);
  EXPECT_EQ(state(), "1 2+. 1+. 1+. 1+.") << "the raise is committed";
  press_all("S+ S-");
  EXPECT_EQ(Player.strength, 2);
  EXPECT_FALSE(button(screen, "Strength/Decrease").enabled);
}

TEST_F(LevelUpScreen, TheRefreshFollowsTheChange) {
  PlayerStats stats;
  // The callback works out the stats from the record. Were it called before the attribute changed,
  // `hp_max` would still be 4 after the raise.
  LevelUp refreshing(audio, [&stats] { stats.init(); });
  stats.init();
  Global.level_up_points = 1;
  open_point_screen(refreshing);
  EXPECT_TRUE(press(refreshing, "Vitality/Increase"));
  EXPECT_EQ(Player.hp_max, 6);
  // Raising the maximum from 4 to 6 does not heal.
  EXPECT_EQ(Player.hp_current, 4);
  EXPECT_TRUE(press(refreshing, "Vitality/Decrease"));
  EXPECT_EQ(Player.hp_max, 4);
}

TEST_F(LevelUpScreen, RefusesPressesThatWouldBreakTheRules) {
  // Set before the opening, so that 3 is the baseline.
  Player.strength = 3;
  open(0);
  // Calls the methods directly, past the disabled buttons, since they must refuse by themselves. A
  // refusal neither refreshes nor clicks.
  screen.increase_attribute(PlayerRecord::DEXTERITY);
  screen.decrease_attribute(PlayerRecord::STRENGTH);
  EXPECT_EQ(Player.dexterity, 1) << "no point to spend";
  EXPECT_EQ(Player.strength, 3) << "not below the value at opening";
  EXPECT_EQ(Global.level_up_points, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace murk
