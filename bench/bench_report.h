// What both benchmark windows take on the command line and what they print.
#pragma once
#include <chrono>
#include <optional>

#include "platform/sdl/desktop.h"

namespace murk {

struct BenchRun {
  int warm_up = 60;  // frames run before measuring: the first ones load every picture
  int frames = 600;  // frames measured after the warm-up
  // When the process was started, from --launched-at with seconds since the epoch (as
  // bash's EPOCHREALTIME gives them); without it no start-up times are printed.
  std::optional<std::chrono::system_clock::time_point> launched;

  int total_frames() const { return warm_up + frames; }
};

// Reads `--warm-up N`, `--frames N` and `--launched-at SECONDS`; exits with a usage line on
// anything else.
BenchRun parse_bench_run(int argc, char** argv);

// Prints one "name value" line per figure on standard output: the renderer, the start-up
// times, the peak resident memory of this process, and the median and 99th percentile of
// the processor time of the measured frames, for the whole process and the game's thread.
void print_bench_report(const FrameReport& report, const BenchRun& run);

}  // namespace murk
