#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "bots/autoplay.h"
#include "window_game.h"

namespace murk {

// The whole runs that a real build plays for its test: the sensible player through a death,
// its start over and a won run to the final victory message, then the hasty player and the
// random presser, each with the run checks after every step. Between them the runs must go
// through all five regions and every kind of room.
class WholeRuns {
 public:
  explicit WholeRuns(WindowGame& game) : game_(game) {}

  // One step of the plays, a press or a frame; false once they are over.
  bool step();
  // What each play came to so far, one line each: its policy, seed and tally as JSON.
  const std::string& report() const { return report_; }
  // Empty once every play has ended well and the runs went everywhere; else what went wrong.
  std::string failure() const;

 private:
  bool next_play();

  WindowGame& game_;
  std::size_t play_ = 0;  // the next one to start
  std::optional<Autoplay> playing_;
  int wins_ = 0;
  int deaths_started_over_ = 0;
  std::string report_;
  std::string error_;
};

}  // namespace murk
