// murkholm-bench-window: the game's main screen in a desktop window for a set number of
// frames, with the figures of bench_report.h. The game binary itself takes no options.
#include <memory>

#include "bench_report.h"
#include "flow/main_screen.h"

int main(int argc, char** argv) {
  const murk::BenchRun run = murk::parse_bench_run(argc, argv);
  murk::FrameReport report;
  const int status = murk::run_desktop(
      [](murk::Services& services) { return std::make_unique<murk::Main>(services); },
      {.frame_limit = run.total_frames(), .report = &report});
  if (status != 0) return status;
  murk::print_bench_report(report, run);
  return 0;
}
