// The game in a browser tab.
// Implements: the start of the application in the page's canvas (window, canvas, sound, the
// screen host), pictures and sounds that arrive while the game runs, the desktop's frame loop
// ticked once each animation frame that the browser paces (at the real time step or a fixed
// one), and the page's hooks: the first frame drawn, the fullscreen setting, the files
// arrived, the game's end and a canvas that cannot be drawn on.
#pragma once
#include <functional>

#include "platform/random.h"
#include "platform/screen_host.h"

namespace murk {

// Only the test page sets these; the players' page runs with none.
struct PageOptions {
  Random* random = nullptr;  // the rules' draws; when null, the game's clock-seeded ones
  double fixed_step = 0.0;   // above 0, every frame advances the game by this much
  // Asked at each animation frame; a frame that it refuses does nothing, and the pointer
  // events that arrive meanwhile wait for the next frame that runs.
  std::function<bool()> may_run_frame;
  // Asked after `may_run_frame` allowed a frame: true when none follows until the test asks
  // for more. That frame presents its own picture whatever moves, so the page shows it.
  std::function<bool()> runs_last_frame;
};

// Opens the game in the page's canvas and hands its frames to the browser; returns at once,
// with 0, or with 1 after one line on standard error when the canvas cannot be drawn on.
// The page hears of the first drawn frame through `Module.onGameFirstFrame`, of the game's
// end (its Quit) through `Module.onGameQuit`, of the fullscreen setting through
// `Module.onGameFullscreen` with true or false, and of a canvas that cannot be drawn on
// through `Module.onGameFailure` with the reason, each called when it is set. The page tells
// the game when the browser itself enters or leaves fullscreen through
// `Module._murkholm_page_fullscreen`. The files whose paths are in the set
// `Module.arriving` are still being fetched: the game shows and plays nothing in their place,
// and reports no failure, until the page has written them and called
// `Module._murkholm_page_files_arrived`.
int start_in_page(const ScreenHost::Builder& build, PageOptions options = {});

// Whether the page's canvas, once open, keeps its picture from one animation frame to the
// next (its WebGL context preserves the drawing buffer when the page asks): only then can a
// changed picture be drawn again only where it changed, as the page's game does.
bool page_canvas_keeps_picture();

}  // namespace murk
