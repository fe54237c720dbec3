#pragma once
#include <string>
#include <vector>

#include "score.h"

namespace murk::synth {

struct ReadScore {
  Score score;
  std::vector<std::string> files;  // the score and every file it includes, for the build
};

// Reads a score from its text file (the language is described in art/sound/README.md).
// Throws std::runtime_error naming the file and line of the first fault.
ReadScore read_score(const std::string& path);

}  // namespace murk::synth
