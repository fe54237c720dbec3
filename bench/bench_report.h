// What the benchmark windows take on the command line and what they print.
#pragma once
#include <chrono>
#include <optional>
#include <string>

#include "platform/sdl/frame_meter.h"

namespace murk {

struct BenchRun {
  std::string scene = "offers";  // what the game's window shows; the bare window ignores it
  int warm_up = 60;              // ticks run before measuring: the first ones load every picture
  int frames = 600;              // ticks measured after the warm-up
  // When the process was started, from --launched-at with seconds since the epoch (as
  // bash's EPOCHREALTIME gives them); without it no start-up times are printed.
  std::optional<std::chrono::system_clock::time_point> launched;

  int total_frames() const { return warm_up + frames; }
};

// Reads `--scene NAME`, `--warm-up N`, `--frames N` and `--launched-at SECONDS`; exits with a
// usage line on anything else.
BenchRun parse_bench_run(int argc, char** argv);

// Prints one "name value" line per figure on standard output: the renderer, the start-up
// times, the peak resident memory of this process, how many measured ticks presented, the
// processor time per wall time over the measured ticks, and the median and 99th percentile
// of the processor time of the measured ticks that presented, for the whole process and the
// game's thread.
void print_bench_report(const FrameReport& report, const BenchRun& run);

}  // namespace murk
