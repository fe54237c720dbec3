/*
 * Turns the command line into a BenchRun and, after the run, a FrameReport into figures on
 * standard output. The report's lists are read by the same tick index, so they must be equally
 * long, and the warm-up count is the offset where measuring begins in each. Figures that need more
 * ticks than were recorded are left out.
 */
#include "bench_report.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace murk {

namespace {

// Never returns, so the parsers can call it on bad input and go on as if the value were good.
[[noreturn]] void usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--scene offers|fight|assets] [--warm-up TICKS] [--frames TICKS] "
               "[--launched-at SECONDS]\n",
               program);
  std::exit(2);
}

int frame_count(const char* text, const char* program) {
  char* end = nullptr;
  const long count = std::strtol(text, &end, 10);
  // Rejects trailing text such as 60x. The upper limit also catches strtol's result on overflow
  // and keeps the sum of warm-up and frames within an int.
  if (*end != '\0' || count < 0 || count > 1'000'000) usage(program);
  return static_cast<int>(count);
}

std::chrono::system_clock::time_point seconds_since_epoch(const char* text, const char* program) {
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  // Written as a negation so that NaN, which fails every comparison, is refused too.
  if (*end != '\0' || !(seconds > 0.0)) usage(program);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(
          std::chrono::duration<double>(seconds)));
}

double milliseconds(std::chrono::system_clock::duration elapsed) {
  return std::chrono::duration<double, std::milli>(elapsed).count();
}

// The value at rank ceil(fraction * n) of the sorted values.
double percentile(const std::vector<double>& sorted, double fraction) {
  const auto rank =
      static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
  // For five values the median has rank 3, index 2, and the 99th percentile rank 5, index 4. The
  // list must not be empty; print_frame_times returns before calling with one.
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// The median and 99th percentile of the presenting ticks after the warm-up, in milliseconds.
void print_frame_times(const char* name, const std::vector<double>& all,
                       const std::vector<bool>& presented, std::size_t warm_up) {
  std::vector<double> measured;
  for (std::size_t tick = warm_up; tick < all.size(); ++tick) {
    // Ticks that presented nothing are left out, as their short times would pull the median down.
    if (presented[tick]) measured.push_back(all[tick]);
  }
  if (measured.empty()) return;
  std::sort(measured.begin(), measured.end());
  std::printf("%s_median_ms %.3f\n", name, 1000.0 * percentile(measured, 0.5));
  std::printf("%s_p99_ms %.3f\n", name, 1000.0 * percentile(measured, 0.99));
}

}  // namespace

BenchRun parse_bench_run(int argc, char** argv) {
  BenchRun run;
  // Options come in pairs of name and value, hence the step of two. A repeated option overwrites
  // the earlier one.
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 >= argc) usage(argv[0]);
    const std::string option = argv[i];
    if (option == "--scene") {
      run.scene = argv[i + 1];
    } else if (option == "--warm-up") {
      run.warm_up = frame_count(argv[i + 1], argv[0]);
    } else if (option == "--frames") {
      run.frames = frame_count(argv[i + 1], argv[0]);
    } else if (option == "--launched-at") {
      run.launched = seconds_since_epoch(argv[i + 1], argv[0]);
    } else {
      usage(argv[0]);
    }
  }
  return run;
}

void print_bench_report(const FrameReport& report, const BenchRun& run) {
  std::printf("renderer %s\n", report.renderer.c_str());
  if (run.launched) {
    std::printf("first_present_ms %.1f\n", milliseconds(report.first_present - *run.launched));
    std::printf("first_frame_ms %.1f\n", milliseconds(report.first_frame - *run.launched));
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB, so this yields MiB.
  std::printf("peak_rss_mib %.1f\n", static_cast<double>(usage.ru_maxrss) / 1024.0);

  const std::size_t ticks = report.frame_cpu_seconds.size();
  // A run can end before its warm-up does; without this limit the unsigned subtraction below would
  // wrap and the iterators would pass the end.
  const std::size_t warm_up = std::min(static_cast<std::size_t>(run.warm_up), ticks);
  std::printf("frames %zu\n", ticks - warm_up);
  std::printf("presented %zu\n", static_cast<std::size_t>(std::count(
                                     report.presented.begin() + static_cast<long>(warm_up),
                                     report.presented.end(), true)));
  // From the start of the first measured tick to the start of the last one.
  if (ticks >= warm_up + 2) {
    const double wall = report.tick_wall_seconds.back() - report.tick_wall_seconds[warm_up];
    const double cpu =
        report.tick_process_cpu_seconds.back() - report.tick_process_cpu_seconds[warm_up];
    std::printf("ticks_per_second %.1f\n", static_cast<double>(ticks - warm_up - 1) / wall);
    // Processor time covers all threads of the process, so this can exceed 100.
    std::printf("cpu_percent %.1f\n", 100.0 * cpu / wall);
  }
  print_frame_times("frame_cpu", report.frame_cpu_seconds, report.presented, warm_up);
  print_frame_times("frame_main_cpu", report.frame_main_cpu_seconds, report.presented, warm_up);
}

}  // namespace murk
