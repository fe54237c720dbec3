#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bots/autoplay.h"
#include "window_game.h"

namespace murk {

// The whole runs that a real build plays for its test: the sensible player through a death,
// its start over and a won run to the final victory message, then the hasty player and the
// random presser, each with the run checks after every step. Between them the runs must go
// through all five regions and every kind of room, and the region music must start where its
// draw says, as the backend tells its position.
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
  // Notes where the region music stands when it has just begun to play.
  void note_music();
  std::size_t early_music_starts() const;

  WindowGame& game_;
  std::size_t play_ = 0;  // the next one to start
  std::optional<Autoplay> playing_;
  int wins_ = 0;
  int deaths_started_over_ = 0;
  bool music_playing_ = false;
  std::vector<double> music_starts_;  // seconds into the music
  std::string report_;
  std::string error_;
};

}  // namespace murk
