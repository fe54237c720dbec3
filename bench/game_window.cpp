// murkholm-bench-window: the game's main screen in a desktop window for a set number of
// ticks, with the figures of bench_report.h. The game binary itself takes no options.
//   --scene offers   the main screen as it starts, then idle at its three offers
//   --scene fight    the busiest fight frame there can be (busy_fight.h)
//   --scene assets   the offers, with every picture and sound of a region loaded (every_asset.h)
#include <SDL.h>

#include <cstdio>
#include <memory>

#include "bench_report.h"
#include "busy_fight.h"
#include "every_asset.h"
#include "flow/main_screen.h"
#include "platform/sdl/desktop.h"

namespace {

std::string executable_folder() {
  char* base = SDL_GetBasePath();
  std::string folder = base ? base : "./";
  SDL_free(base);
  return folder;
}

}  // namespace

int main(int argc, char** argv) {
  const murk::BenchRun run = murk::parse_bench_run(argc, argv);
  murk::FrameReport report;
  murk::DesktopOptions options{.frame_limit = run.total_frames(), .report = &report};
  murk::ScreenHost::Builder build = [](murk::Services& services) {
    return std::make_unique<murk::Main>(services);
  };
  if (run.scene == "fight") {
    options.before_frame = murk::BusyFight{};
  } else if (run.scene == "assets") {
    build = [root = executable_folder()](murk::Services& services) {
      return std::make_unique<murk::EveryAssetScreen>(services, root);
    };
  } else if (run.scene != "offers") {
    std::fprintf(stderr, "%s: no scene %s; the scenes are offers, fight and assets\n", argv[0],
                 run.scene.c_str());
    return 2;
  }
  const int status = murk::run_desktop(build, options);
  if (status != 0) return status;
  murk::print_bench_report(report, run);
  return 0;
}
