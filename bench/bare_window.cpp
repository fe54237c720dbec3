// murkholm-bench-bare: the yardstick for murkholm-bench-window. The same window and renderer
// as the game's, which only clears and presents, measured the same way, so the game's
// figures can be read as multiples of what SDL2 alone costs on the machine at hand.
#include <cstdio>

#include "bench_report.h"
#include "platform/sdl/window.h"

int main(int argc, char** argv) {
  const murk::BenchRun run = murk::parse_bench_run(argc, argv);
  murk::DesktopWindow window;
  if (!window.is_open()) {
    std::fprintf(stderr, "murkholm-bench-bare: cannot open a window: %s\n", window.error().c_str());
    return 1;
  }
  murk::FrameReport report;
  murk::FrameMeter meter(&report);
  window.clear();
  window.present();
  meter.blank_presented(window.renderer_name());
  bool open = true;
  for (int frame = 0; open && frame < run.total_frames(); ++frame) {
    meter.begin_frame();
    SDL_Event event;
    while (SDL_PollEvent(&event)) open = open && event.type != SDL_QUIT;
    window.clear();
    window.present();
    meter.end_frame(true);
  }
  murk::print_bench_report(report, run);
  return 0;
}
