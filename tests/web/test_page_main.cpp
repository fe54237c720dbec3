// The game of the browser test's page: the players' game with the rules' draws from a seeded
// generator and frames of a fixed 1/60 s that run only when the test asks for them, so that
// the test sees the same moments as the native reference pictures (reference_frames.cpp).
// The test starts it, after the page has loaded, through the functions below.
#include <emscripten.h>

#include <memory>

#include "flow/main_screen.h"
#include "platform/headless/queued_random.h"
#include "platform/sdl/web_page.h"
#include "scenario.h"

namespace {

murk::QueuedRandom draws;
int frames_to_run = 0;

}  // namespace

extern "C" {

// Starts the game with its draws seeded by `seed`; it waits for frames to be asked for.
EMSCRIPTEN_KEEPALIVE int murkholm_test_start(int seed) {
  draws.seed(static_cast<unsigned>(seed));
  murk::PageOptions options;
  options.random = &draws;
  options.fixed_step = murk::scenario::FRAME_STEP;
  options.may_run_frame = [] {
    if (frames_to_run == 0) return false;
    --frames_to_run;
    return true;
  };
  options.runs_last_frame = [] { return frames_to_run == 0; };
  return murk::start_in_page(
      [](murk::Services& services) { return std::make_unique<murk::Main>(services); },
      std::move(options));
}

// Lets `frames` more frames run, one each animation frame.
EMSCRIPTEN_KEEPALIVE void murkholm_test_run(int frames) { frames_to_run += frames; }

// The frames asked for that have not run yet.
EMSCRIPTEN_KEEPALIVE int murkholm_test_frames_left() { return frames_to_run; }

}  // extern "C"

int main() { return 0; }
