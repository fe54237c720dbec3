// The browser test's scenario: the moments of a seeded run that the test page and the native
// reference pictures both go through, read from a small text file.
// Implements: the frame step they share and the reader of the file, one step a line:
//   seed N        the seed of the rules' draws (the first line)
//   run N         N frames of FRAME_STEP
//   shot NAME     a picture of the screen, NAME.png
//   click PATH    a mouse press at the middle of the button at PATH
//   tap PATH      the same with a finger
#pragma once
#include <string>
#include <vector>

namespace murk::scenario {

inline constexpr double FRAME_STEP = 1.0 / 60.0;

struct Step {
  std::string action;  // "run", "shot", "click" or "tap"
  std::string argument;
  int frames = 0;  // for "run"
};

struct Scenario {
  unsigned seed = 0;
  std::vector<Step> steps;
};

// Reads the scenario at `path`; on a fault, says what and where in `error` and returns false.
bool read(const std::string& path, Scenario& scenario, std::string& error);

}  // namespace murk::scenario
