// Autoplay through the driver: whole runs that repeat exactly for a seed, a report that adds
// up, and the command's arguments.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bots/autoplay.h"
#include "harness/game_test.h"

namespace murk {
namespace {

using AutoplayCommand = GameTest;

// The report without its figures of the machine, the wall-clock seconds.
std::string without_wall_time(const std::string& report) {
  // The optional won_ lets one pattern take out both wall-clock figures, and the class admits
  // exponents such as 1e-05. The trailing comma is part of the match, so a figure written last in
  // its object would stay in and break the comparisons.
  return std::regex_replace(report, std::regex("\"(won_)?wall_seconds\":[0-9.e+-]+,"), "");
}

// The numbers of a list in the report.
std::vector<int> list(const std::string& report, const std::string& key) {
  std::smatch found;
  // A failed EXPECT doesn't stop the helper. With no match found[1] is empty, so the result is an
  // empty list, which callers can catch by checking its size.
  EXPECT_TRUE(std::regex_search(report, found, std::regex("\"" + key + "\":\\[([0-9,]*)\\]")))
      << key << " in " << report;
  std::vector<int> numbers;
  const std::string items = found[1];
  for (std::size_t at = 0; at < items.size();) {
    const std::size_t comma = items.find(',', at);
    // For the last item comma is npos, so the count is huge and substr cuts it at the end of the
    // string. With "3,0,12" the reads start at 0, 2 and 4, then at becomes 6, the size, and the
    // loop ends. An empty list never enters the loop.
    numbers.push_back(std::stoi(items.substr(at, comma - at)));
    at = comma == std::string::npos ? items.size() : comma + 1;
  }
  return numbers;
}

// Reads digits only, with no sign or fraction. A missing key fails the EXPECT, and std::stoi then
// throws on the empty match.
int number(const std::string& report, const std::string& key) {
  std::smatch found;
  EXPECT_TRUE(std::regex_search(report, found, std::regex("\"" + key + "\":([0-9]+)")));
  return std::stoi(found[1]);
}

// The opening quote in the pattern matters here: without it, a search for wall_seconds could match
// inside won_wall_seconds.
double seconds(const std::string& report, const std::string& key) {
  std::smatch found;
  EXPECT_TRUE(std::regex_search(report, found, std::regex("\"" + key + "\":([0-9.]+)")));
  return std::stod(found[1]);
}

int sum(const std::vector<int>& numbers) {
  int total = 0;
  for (int n : numbers) total += n;
  return total;
}

TEST_F(AutoplayCommand, RunsRepeatExactlyForTheSameSeed) {
  for (const char* policy : {"random", "player", "hasty"}) {
    const std::string command = std::string("autoplay 12 5 ") + policy;
    const std::string first = run(command);
    // The repeat begins from a restarted game, so state left by the first command can't tell the
    // two reports apart. The run with seed 6 needs no restart, since it only has to differ.
    restart();
    EXPECT_EQ(without_wall_time(run(command)), without_wall_time(first)) << policy;
    EXPECT_NE(without_wall_time(run(std::string("autoplay 12 6 ") + policy)),
              without_wall_time(first))
        << "another seed, other runs";
  }
}

TEST_F(AutoplayCommand, EveryRunEndsInAWinADeathOrAStartOver) {
  struct Case {
    const char* command;
    int runs;
  };
  for (const Case& c : {Case{"autoplay 40 3 random", 40}, Case{"autoplay 15 3 player", 15}}) {
    const std::string report = run(c.command);
    const std::vector<int> by_level = list(report, "deaths_by_level");
    const std::vector<int> by_region = list(report, "deaths_by_region");
    ASSERT_EQ(by_level.size(), 50u);
    ASSERT_EQ(by_region.size(), 5u);
    // A death is entered once under its level and once under its region, so the two totals must
    // agree.
    EXPECT_EQ(sum(by_level), sum(by_region));
    EXPECT_EQ(number(report, "runs"), c.runs);
    // A run has exactly one ending. Counting a run twice, or dropping one, makes the sum miss the
    // number of runs asked for.
    EXPECT_EQ(number(report, "wins") + sum(by_level) + number(report, "start_overs"),
              number(report, "runs"))
        << report;
    for (const char* key : {"turns_per_run", "presses_per_run", "game_seconds", "wall_seconds",
                            "won_wall_seconds"}) {
      EXPECT_NE(report.find(std::string("\"") + key + "\":"), std::string::npos) << key;
    }
    // The won runs' seconds are a share of the whole, and there are some only with a win.
    const double won = seconds(report, "won_wall_seconds");
    EXPECT_LE(won, seconds(report, "wall_seconds"));
    // Comparing the two conditions checks both directions: seconds without a win fail, and so does
    // a win without seconds.
    EXPECT_EQ(won > 0.0, number(report, "wins") > 0) << report;
  }
}

TEST_F(AutoplayCommand, TheRandomPlayerStartsOverAndThePlayerGetsPastTheFirstBoss) {
  const std::string random = run("autoplay 40 8 random");
  EXPECT_GT(number(random, "start_overs"), 0) << random;
  const std::string player = run("autoplay 15 8 player");
  const std::vector<int> by_level = list(player, "deaths_by_level");
  // Index 0 stands for level 1, so the sum from index 10 counts deaths on level 11 and deeper. One
  // such death, or a win, proves that a run got beyond level 10.
  EXPECT_GT(sum(std::vector<int>(by_level.begin() + 10, by_level.end())) + number(player, "wins"), 0)
      << player;
  EXPECT_EQ(number(player, "start_overs"), 0) << "a sensible player never gives up a run";
}

// A backend whose frames come from outside (a browser's animation frames) plays step by step:
// the same runs as a whole play, and no step once the runs are over.
TEST_F(AutoplayCommand, PlaysTheSameRunsOneStepAtATime) {
  for (const Autoplay::Policy policy :
       {Autoplay::Policy::RANDOM, Autoplay::Policy::PLAYER, Autoplay::Policy::HASTY}) {
    Autoplay whole(driver(), 5, policy);
    ASSERT_TRUE(whole.play(6)) << whole.error();
    std::ostringstream played;
    whole.report(played);

    // The second play takes over the same driver without a restart, so equal reports also need
    // start to begin its runs independently of where the first play stopped.
    Autoplay stepped(driver(), 5, policy);
    stepped.start(6);
    long steps = 0;
    while (stepped.play_step()) ++steps;
    EXPECT_TRUE(stepped.error().empty()) << stepped.error();
    EXPECT_FALSE(stepped.play_step()) << "the runs are over";
    std::ostringstream stepped_report;
    stepped.report(stepped_report);
    EXPECT_EQ(without_wall_time(stepped_report.str()), without_wall_time(played.str()));
    // The loop counts only the steps that returned true. The call that returned false still made
    // the final press or frame, hence the one added; the extra call after it must add nothing to
    // the tally.
    EXPECT_EQ(steps + 1, stepped.tally().presses + stepped.tally().frames)
        << "the last step ends the play";
  }
}

TEST_F(AutoplayCommand, LeavesTheGameWhereTheLastRunEnded) {
  const std::string report = run("autoplay 1 2 player");
  // Index 19 is level 20, the same level that the game still shows below, with the character at 0
  // HP and the death panel open.
  EXPECT_EQ(list(report, "deaths_by_level")[19], 1) << "the Skeleton Lord ends the first run";
  EXPECT_EQ(run("visible Death\nget Global.current_level\nget Player.hp_current"), "true\n20\n0\n");
}

// Each command spoils one thing: the count of runs, the seed, the policy, then the number of
// arguments. A count of 0 is refused although it is a number.
TEST_F(AutoplayCommand, RefusesWhatItCannotPlay) {
  EXPECT_EQ(failure("autoplay 0 1 random"), "error: line 1: not a number of runs: 0\n");
  EXPECT_EQ(failure("autoplay 3 x random"), "error: line 1: not a seed: x\n");
  EXPECT_EQ(failure("autoplay 3 1 cautious"), "error: line 1: no policy cautious: random, player or hasty\n");
  EXPECT_EQ(failure("autoplay 3 1"), "error: line 1: wrong number of arguments for autoplay\n");
}

}  // namespace
}  // namespace murk
