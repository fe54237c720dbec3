#pragma once
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/screen_host.h"

namespace murk {

class Main;

// The script driver: the real game on the headless backend, run by one command a line.
// Time moves only when a command moves it. Tests use it directly from C++ as well.
class Driver {
 public:
  enum class Outcome { GOING_ON, QUIT, FAILED };

  // Starts the game: process-start values, then the main screen's start-up, at time 0.
  Driver();
  ~Driver();

  // Runs one script line, printing answers to `out`. On FAILED, `error()` says why.
  Outcome run_line(std::string_view line, std::ostream& out);
  // Runs a whole script; prints "error: line N: ..." to `err` on a failure. Returns the
  // process exit status: 0, or 1 after a failure.
  int run_script(std::istream& script, std::ostream& out, std::ostream& err);

  const std::string& error() const { return error_; }
  Main& main();
  ScreenHost& host() { return *host_; }
  double time() const { return time_; }

 private:
  Outcome fail(std::string message);
  Outcome advance(double seconds);
  Outcome run_frame(double dt);
  Outcome check_draws();
  Outcome dispatch(const std::vector<std::string>& words, std::ostream& out);
  Outcome press(const std::string& path, std::ostream& out);
  Outcome call(const std::vector<std::string>& words);
  Outcome get(const std::string& name, std::ostream& out);
  Outcome set(const std::string& name, const std::string& value);
  Outcome prop(const std::string& path, const std::string& name, std::ostream& out);
  Element* element(const std::string& path);

  QueuedRandom random_;
  RecordingAudio audio_;
  std::unique_ptr<ScreenHost> host_;
  double time_ = 0.0;
  std::string error_;
};

}  // namespace murk
