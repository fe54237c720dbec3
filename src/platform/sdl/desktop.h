// The game in a desktop window.
// Implements: the application's start (window, canvas, sound, random draws, the screen
// host, the fullscreen setting on the window), the frame loop (key and pointer events, the
// frame at the real time step, drawing, presenting) and the measuring of frames for the
// benchmark.
#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/screen_host.h"

namespace murk {

// What a desktop run measured, for the benchmark.
struct FrameReport {
  std::string renderer;                                 // the SDL render driver that was chosen
  std::chrono::system_clock::time_point first_present;  // the cleared window, before any asset
  std::chrono::system_clock::time_point first_frame;    // the first frame with the screen drawn
  // Processor time of each frame: of the whole process (a software renderer's threads and
  // the sound mixer's too), and of the one thread that runs the game and issues the drawing.
  std::vector<double> frame_cpu_seconds;
  std::vector<double> frame_main_cpu_seconds;
};

// Only the benchmark sets these; the game runs with none.
struct DesktopOptions {
  int frame_limit = 0;            // stop after this many frames; 0 runs until the window closes
  FrameReport* report = nullptr;  // filled in while it runs, when set
};

// Fills a FrameReport as a desktop loop runs; without a report it does nothing.
class FrameMeter {
 public:
  explicit FrameMeter(FrameReport* report) : report_(report) {}
  void blank_presented(const std::string& renderer);
  void begin_frame();
  void end_frame();  // right after the frame is presented

 private:
  FrameReport* report_;
  double process_started_ = 0.0;
  double thread_started_ = 0.0;
};

// Opens the window and runs the screen that `build` makes until the window closes or the
// screen asks to quit. Returns 0, or non-zero after one line on standard error when no
// window can be opened.
int run_desktop(const ScreenHost::Builder& build, const DesktopOptions& options = {});

}  // namespace murk
