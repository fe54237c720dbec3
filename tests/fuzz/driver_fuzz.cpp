// The script driver fed generated scripts by libFuzzer, under AddressSanitizer and
// UndefinedBehaviorSanitizer: each input is a whole script, run from a fresh game through the
// driver's own script reader. A crash, a sanitizer report, a leak or a hang is a finding; a
// refused line is the driver doing its job.
//
// The driver admits a day of game time in one `advance` and ten million runs in one
// `autoplay`, which would spend the fuzzer's minute on one input; so that each input stays
// short, lines beyond this target's budget are left out before the script runs. Lines whose
// numbers the driver refuses are kept: their refusal is what is tested.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/driver.h"
#include "core/records.h"

namespace murk {
namespace {

constexpr double GAME_SECONDS_PER_INPUT = 120.0;

// The first argument of a line, as a finite number, if it has one.
bool first_number(const std::string& line, std::string& command, double& number) {
  std::istringstream words(line);
  std::string argument;
  if (!(words >> command >> argument)) return false;
  char* end = nullptr;
  number = std::strtod(argument.c_str(), &end);
  return end != argument.c_str() && std::isfinite(number);
}

// The script without the lines that would outrun the budget of one input, which the driver
// would carry out rather than refuse.
std::string within_budget(const std::string& script) {
  std::istringstream in(script);
  std::string kept;
  double seconds = 0.0;
  for (std::string line; std::getline(in, line);) {
    std::string command;
    double number = 0.0;
    if (first_number(line, command, number)) {
      const double longest = command == "advance" ? Driver::LONGEST_ADVANCE
                             : command == "frame"   ? Driver::LONGEST_FRAME
                                                    : 0.0;
      if (number > 0.0 && number <= longest) {
        if (seconds + number > GAME_SECONDS_PER_INPUT) continue;
        seconds += number;
      }
      if (command == "autoplay" && number > 1 && number <= Driver::MOST_RUNS) continue;
    }
    kept += line;
    kept += '\n';
  }
  return kept;
}

}  // namespace
}  // namespace murk

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::istringstream script(murk::within_budget(input));
  std::ostringstream out;
  std::ostringstream err;
  {
    murk::Driver driver;
    driver.run_script(script, out, err);
  }
  murk::reset_records();
  return 0;
}
