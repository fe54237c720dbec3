// The whole-runs test of the desktop build: the bots play the players' game in its SDL
// window with OpenAL sound (whole_runs.h), run under a display and with a sound output of the
// test's choosing (Xvfb and OpenAL Soft's null output in CI). A program of its own beside
// the game's, which reads no command line, settings or environment. Prints each play's tally;
// exits 1, saying why on standard error, when a rule broke or the runs missed anything.
#include <cstdio>
#include <iostream>

#include "whole_runs.h"

int main() {
  murk::WindowGame game(MURKHOLM_ASSET_ROOT);
  if (!game.is_open()) {
    std::fprintf(stderr, "murkholm-window-runs: cannot open a window: %s\n",
                 game.window_error().c_str());
    return 1;
  }
  murk::WholeRuns runs(game);
  while (runs.step()) {
  }
  std::cout << runs.report();
  if (const std::string failure = runs.failure(); !failure.empty()) {
    std::cerr << "murkholm-window-runs: " << failure << "\n";
    return 1;
  }
  return 0;
}
