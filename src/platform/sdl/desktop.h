// The game in a desktop window.
// Implements: the application's start (window, canvas, sound, random draws, the screen
// host, the fullscreen setting on the window) and its frame loop until the window closes.
#pragma once
#include <functional>
#include <string>

#include "platform/screen_host.h"
#include "platform/sdl/frame_meter.h"

namespace murk {

// Only tests and benchmarks set these; the game runs with none.
struct DesktopOptions {
  int frame_limit = 0;            // stop after this many ticks; 0 runs until the window closes
  FrameReport* report = nullptr;  // filled in while it runs, when set
  std::string asset_root = {};    // ends in '/'; empty finds it from the executable's folder
  double fixed_step = 0.0;        // above 0: every frame's time step, with no wait between
  // Runs before each frame; benchmarks and tests stage their scenes through it.
  std::function<void(ScreenHost&)> before_frame = {};
};

// Opens the window and runs the screen that `build` makes until the window closes or the
// screen asks to quit. Returns 0, or non-zero after one line on standard error when no
// window can be opened.
int run_desktop(const ScreenHost::Builder& build, const DesktopOptions& options = {});

}  // namespace murk
