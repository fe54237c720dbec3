/*
 * Turns the scenario file into a seed and an ordered list of steps, one line at a time, stopping
 * at the first fault with a message that names the path and, for a faulty line, its number.
 */
#include "scenario.h"

#include <fstream>
#include <sstream>

namespace murk::scenario {

bool read(const std::string& path, Scenario& scenario, std::string& error) {
  std::ifstream file(path);
  if (!file) {
    error = "cannot read " + path;
    return false;
  }
  std::string line;
  bool seeded = false;
  for (int number = 1; std::getline(file, line); ++number) {
    std::istringstream words(line);
    Step step;
    // Blank lines and those whose first word starts with # are skipped but still counted, so
    // reported numbers match the file.
    if (!(words >> step.action) || step.action[0] == '#') continue;
    words >> step.argument;
    const std::string where = path + ":" + std::to_string(number) + ": ";
    if (step.argument.empty()) {
      error = where + step.action + " needs an argument";
      return false;
    }
    if (step.action == "seed") {
      scenario.seed = static_cast<unsigned>(std::stoul(step.argument));
      seeded = true;
      // The seed is kept apart from the steps.
      continue;
    }
    if (step.action == "run") {
      step.frames = std::stoi(step.argument);
    } else if (step.action != "shot" && step.action != "click" && step.action != "tap") {
      error = where + "unknown step " + step.action;
      return false;
    }
    scenario.steps.push_back(step);
  }
  if (!seeded) {
    error = path + ": no seed";
    return false;
  }
  return true;
}

}  // namespace murk::scenario
