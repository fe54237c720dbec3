// What a desktop loop measures of itself, for the benchmarks.
// Implements: the start-up times, the processor time of each tick (all threads of the process,
// and the game's own thread), and the running totals of processor and wall time from which
// an idle load is read.
#pragma once
#include <chrono>
#include <string>
#include <vector>

namespace murk {

struct FrameReport {
  std::string renderer;                                 // the SDL render driver that was chosen
  std::chrono::system_clock::time_point first_present;  // the cleared window, before any asset
  std::chrono::system_clock::time_point first_frame;    // the first frame with the screen drawn
  // Processor time of each tick, from its start to the end of its present: of the whole
  // process (a software renderer's threads and the sound mixer's too), and of the one thread
  // that runs the game and issues the drawing.
  std::vector<double> frame_cpu_seconds;
  std::vector<double> frame_main_cpu_seconds;
  std::vector<bool> presented;  // whether each tick drew and presented
  // At the start of each tick: wall time since the first tick began, and the processor time
  // of the whole process so far, waits between ticks included.
  std::vector<double> tick_wall_seconds;
  std::vector<double> tick_process_cpu_seconds;
};

// Fills a FrameReport as a desktop loop runs; without a report it does nothing.
class FrameMeter {
 public:
  explicit FrameMeter(FrameReport* report) : report_(report) {}
  void blank_presented(const std::string& renderer);
  void begin_frame();
  void end_frame(bool presented);  // at the end of the tick, before it waits for the next

 private:
  FrameReport* report_;
  std::chrono::steady_clock::time_point first_tick_;
  double process_started_ = 0.0;
  double thread_started_ = 0.0;
  bool drawn_ = false;
};

}  // namespace murk
