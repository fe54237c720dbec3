// The skill screen: the chains of its tabs, "MAX", the undo of the last change until a tab
// change, the descriptions, and the presses it refuses when it is shown in a state that no
// longer fits the record.
#include "screens/skills.h"

#include <algorithm>
#include <sstream>

#include "core/player_stats.h"
#include "screen_fixture.h"

namespace murk {
namespace {

// By `SkillTable::TYPE`.
constexpr const char* ROWS[SkillTable::COUNT] = {
    "QuickStrike", "Bash",        "DoubleStrike", "CriticalStrike", "Whirlwind",
    "Focus",       "CriticalEye", "IronSkin",     "DeadlyAura",     "Regenerator"};

// The levels of the skills as ten digits, in `SkillTable::TYPE` order.
void set_levels(const std::string& levels) {
  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    Player.skill_level(skill) = levels[skill] - '0';
  }
}
std::string levels() {
  std::string digits;
  for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
    digits += static_cast<char>('0' + Player.skill_level(skill));
  }
  return digits;
}

// The presses of a list that change a level, not a tab.
int changes(const std::string& presses) {
  return static_cast<int>(std::count(presses.begin(), presses.end(), '+') +
                          std::count(presses.begin(), presses.end(), '-'));
}

class SkillsScreen : public ScreenTest {
 protected:
  void open(const std::string& levels, int points) {
    set_levels(levels);
    Global.skill_points = points;
    open_point_screen(screen);
  }

  // Presses separated by spaces: a row and '+' or '-' for its Increase or Decrease, or the
  // name of a tab. Each press must be one a pointer could make.
  void press_all(const std::string& presses) {
    std::istringstream words(presses);
    std::string word;
    while (words >> word) {
      const char sign = word.back();
      const std::string path = sign == '+'   ? word.substr(0, word.size() - 1) + "/Increase"
                               : sign == '-' ? word.substr(0, word.size() - 1) + "/Decrease"
                                             : word + "Tab";
      EXPECT_TRUE(press(screen, path)) << path;
    }
  }

  // `Points`, then a word for each row, the active tab's before the passive tab's: "-" for a
  // row that shows only its name and description; otherwise its value, then its Increase and
  // its Decrease, each in capitals while enabled, in small letters while shown but disabled,
  // and "_" while hidden: "1 | 1Id 0Id - - - | 0Id - - - -".
  std::string state() {
    std::string out = text(screen, "Points") + " |";
    for (int skill = 0; skill < SkillTable::COUNT; ++skill) {
      const std::string row = ROWS[skill];
      if (skill == SkillTable::FOCUS) out += " |";
      const Button& increase = button(screen, row + "/Increase");
      const Button& decrease = button(screen, row + "/Decrease");
      if (!screen.at(row + "/CurrentValue").shown) {
        EXPECT_FALSE(increase.shown || decrease.shown) << row << " shows buttons without a value";
        out += " -";
        continue;
      }
      out += " " + text(screen, row + "/CurrentValue") + look(increase, 'I') + look(decrease, 'D');
    }
    return out;
  }

  static char look(const Button& button, char enabled) {
    if (!button.shown) return '_';
    return button.enabled ? enabled : static_cast<char>(enabled - 'A' + 'a');
  }

  Skills screen{audio, counted()};
};

struct Allocation {
  const char* what;
  const char* levels;
  int points;
  const char* presses;
  const char* after;
};

TEST_F(SkillsScreen, ButtonsFollowTheChainsThePointsAndTheLastChange) {
  const Allocation cases[] = {
      {"the start of a run", "1000000000", 1, "", "1 | 1Id 0Id - - - | 0Id - - - -"},
      {"Bash learned with the only point", "1000000000", 1, "Bash+",
       "0 | 1id 1iD 0id - - | 0id - - - -"},
      {"and unlearned", "1000000000", 1, "Bash+ Bash-", "1 | 1Id 0Id - - - | 0Id - - - -"},
      {"raised to the top", "1200000000", 1, "Bash+", "0 | 1id MAX_D 0id - - | 0id - - - -"},
      {"and lowered from it", "1200000000", 1, "Bash+ Bash-", "1 | 1Id 2Id 0Id - - | 0Id - - - -"},
      {"at the top when opened", "1300000000", 1, "", "1 | 1Id MAX__ 0Id - - | 0Id - - - -"},
      {"only the last change can be undone", "1000000000", 2, "Bash+ Passive Focus+",
       "0 | 1id 1id 0id - - | 1iD 0id - - -"},
      {"which leaves the first committed", "1000000000", 2, "Bash+ Passive Focus+ Focus-",
       "1 | 1Id 1Id 0Id - - | 0Id - - - -"},
      {"a change of tab commits", "1000000000", 2, "Bash+ Passive Active",
       "1 | 1Id 1Id 0Id - - | 0Id - - - -"},
      {"a drained skill can be raised again", "1200000000", 1, "",
       "1 | 1Id 2Id 0Id - - | 0Id - - - -"},
      {"Quick Strike drained to 0", "0000000000", 1, "", "1 | 0Id 0Id - - - | 0Id - - - -"},
      {"both chains learned to their ends", "1111111111", 0, "",
       "0 | 1id 1id 1id 1id 1id | 1id 1id 1id 1id 1id"},
      {"the successor needs its predecessor", "1110000000", 1, "CriticalStrike+",
       "0 | 1id 1id 1id 1iD 0id | 0id - - - -"},
  };
  for (const Allocation& c : cases) {
    reset_records();
    screen.tabs().select(0);
    calls = 0;
    sounds();
    open(c.levels, c.points);
    press_all(c.presses);
    EXPECT_EQ(state(), c.after) << c.what;
    const int presses = changes(c.presses);
    EXPECT_EQ(calls, presses) << c.what << ": one refresh per change";
    EXPECT_EQ(sounds(), std::vector<std::string>(presses, "assets/audio/button_click.ogg"))
        << c.what;
  }
}

struct Description {
  const char* levels;
  const char* row;
  const char* text;
};

TEST_F(SkillsScreen, DescriptionsFollowTheLevelWithTheCostOfActiveSkills) {
  const Description cases[] = {
      {"0000000000", "QuickStrike", "\nStamina Cost: 0"},
      {"1100000000", "Bash", "50% to stun enemy.\nStamina Cost: 2"},
      {"1000000000", "DoubleStrike", "Attack twice.\nStamina Cost: 3"},
      {"1111200000", "Whirlwind", "Attack four times.\nStamina Cost: 5"},
      {"1113000000", "CriticalStrike", "50% increased crit chance.\nStamina Cost: 4"},
      {"1000000000", "Focus", "Increase hit rate."},
      {"1000000000", "DeadlyAura", "Damage enemy when they attack, ignoring defense."},
      {"1000011113", "Regenerator", "Regen 3 HP per combat round."},
  };
  for (const Description& c : cases) {
    open(c.levels, 0);
    EXPECT_EQ(text(screen, std::string(c.row) + "/Description"), c.text) << c.row;
  }
  EXPECT_EQ(text(screen, "CriticalEye/Name"), "Critical Eye");
}

TEST_F(SkillsScreen, OnlyTheOpenTabsRowsAreVisible) {
  open("1000000000", 1);
  EXPECT_TRUE(screen.at("Bash/Increase").visible());
  EXPECT_FALSE(screen.at("Focus/Increase").visible());
  press_all("Passive");
  EXPECT_FALSE(screen.at("Bash/Increase").visible());
  EXPECT_TRUE(screen.at("Focus/Increase").visible());
}

TEST_F(SkillsScreen, AChangeOfTabShowsAPointGainedMeanwhile) {
  open("1000000000", 0);
  Global.skill_points += 1;
  EXPECT_EQ(text(screen, "Points"), "0");
  press_all("Passive");
  EXPECT_EQ(state(), "1 | 1Id 0Id - - - | 0Id - - - -");
}

TEST_F(SkillsScreen, TheRefreshFollowsTheChange) {
  PlayerStats stats;
  Skills refreshing(audio, [&stats] { stats.init(); });
  stats.init();
  Global.skill_points = 1;
  open_point_screen(refreshing);
  EXPECT_TRUE(press(refreshing, "PassiveTab"));
  EXPECT_TRUE(press(refreshing, "Focus/Increase"));
  EXPECT_EQ(Player.hit_chance, 89) << "79 and Focus's first 10";
}

// The view-skills button shows the screen without an opening: first as it was built, later
// as it was last left, whatever became of the record since.
TEST_F(SkillsScreen, BeforeItsFirstOpeningItShowsTheRecord) {
  Global.skill_points = 1;
  Skills built(audio, counted());
  built.show();
  EXPECT_EQ(text(built, "Points"), "1");
  EXPECT_EQ(text(built, "QuickStrike/CurrentValue"), "1");
  EXPECT_TRUE(button(built, "Bash/Increase").pressable());
  EXPECT_FALSE(built.at("DoubleStrike/Increase").shown);
  EXPECT_FALSE(button(built, "QuickStrike/Decrease").enabled);
  EXPECT_TRUE(press(built, "Bash/Increase"));
  EXPECT_EQ(Player.bash, 1);
  EXPECT_EQ(Global.skill_points, 0);
}

struct StaleState {
  const char* what;
  const char* levels;
  int points;
  const char* presses;   // in the last opening
  void (*since_then)();  // what the run did before the screen is shown again
  const char* refused;   // a press that its button still offers
};

TEST_F(SkillsScreen, ShownAsLastLeftItRefusesPressesThatBreakTheRules) {
  const StaleState cases[] = {
      {"a lowering below the baseline", "1000000000", 1, "Bash+", [] { Player.bash = 0; },
       "Bash/Decrease"},
      {"a skill whose predecessor was drained", "1000000000", 2, "Bash+", [] { Player.bash = 0; },
       "DoubleStrike/Increase"},
      {"a point that is no longer there", "1000000000", 1, "", [] { Global.skill_points = 0; },
       "Bash/Increase"},
      {"a level above the top", "1200000000", 1, "", [] { Player.bash = 3; }, "Bash/Increase"},
  };
  for (const StaleState& c : cases) {
    reset_records();
    open(c.levels, c.points);
    press_all(c.presses);
    screen.hide();
    c.since_then();
    const std::string before = levels();
    const int points = Global.skill_points;
    calls = 0;
    sounds();
    screen.show();
    EXPECT_TRUE(press(screen, c.refused)) << c.what << ": the button still offers it";
    EXPECT_EQ(levels(), before) << c.what;
    EXPECT_EQ(Global.skill_points, points) << c.what;
    EXPECT_EQ(calls, 0) << c.what;
    EXPECT_TRUE(sounds().empty()) << c.what;
  }
}

}  // namespace
}  // namespace murk
