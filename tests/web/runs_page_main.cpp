// The whole-runs test of the browser build: the bots play the players' game in the page's
// canvas, through WebGL and the browser's OpenAL on Web Audio (real_runs/whole_runs.h), a
// few steps in each animation frame. A page of its own beside the players', which the test
// starts, after the page has loaded, through the functions below; it hears of the end through
// `Module.onRunsOver` with the plays' report, what went wrong (empty when nothing did) and
// the number of effects the game started.
#include <emscripten.h>

#include <memory>

#include "whole_runs.h"

namespace {

// The page unpacks the assets at the root of the browser's file system.
constexpr const char* ASSET_ROOT = "/";

std::unique_ptr<murk::WindowGame> game;
std::unique_ptr<murk::WholeRuns> runs;
int steps_each_frame = 1;
int steps_taken = 0;

// As the players' game does once it has drawn: the page then shows the canvas and fetches the
// later regions' pictures and sounds.
EM_JS(void, tell_page_canvas_open, (), {
  if (Module['onGameFirstFrame']) Module['onGameFirstFrame']();
});

EM_JS(void, tell_page_runs_over, (const char* report, const char* failure, double effects), {
  if (Module['onRunsOver']) {
    Module['onRunsOver'](UTF8ToString(report), UTF8ToString(failure), effects);
  }
});

void run_steps(void*) {
  for (int i = 0; i < steps_each_frame; ++i, ++steps_taken) {
    if (runs->step()) continue;
    emscripten_cancel_main_loop();
    tell_page_runs_over(runs->report().c_str(), runs->failure().c_str(),
                        static_cast<double>(game->effects_started()));
    return;
  }
}

}  // namespace

extern "C" {

// Opens the game's canvas, which lets the page fetch the later regions' files, and takes
// `steps` steps of the plays in each animation frame. 1 when the canvas cannot be drawn on,
// after a line on standard error.
EMSCRIPTEN_KEEPALIVE int murkholm_runs_start(int steps) {
  game = std::make_unique<murk::WindowGame>(ASSET_ROOT);
  if (!game->is_open()) {
    emscripten_log(EM_LOG_ERROR, "murkholm: cannot draw on the page: %s",
                   game->window_error().c_str());
    return 1;
  }
  runs = std::make_unique<murk::WholeRuns>(*game);
  tell_page_canvas_open();
  steps_each_frame = steps;
  emscripten_set_main_loop_arg(run_steps, nullptr, 0, false);
  return 0;
}

// Sets the steps taken in each animation frame; 0 holds the plays.
EMSCRIPTEN_KEEPALIVE void murkholm_runs_pace(int steps) { steps_each_frame = steps; }

// The steps taken so far: the test watches them move.
EMSCRIPTEN_KEEPALIVE int murkholm_runs_steps() { return steps_taken; }

}  // extern "C"

int main() { return 0; }
