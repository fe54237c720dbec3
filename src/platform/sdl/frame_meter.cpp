/*
 * Stamps the start-up moments and samples the processor clocks around each tick; `begin_frame`
 * must come before its `end_frame`, which subtracts the start readings left in the shared members.
 */
#include "platform/sdl/frame_meter.h"

#include <ctime>

namespace murk {

namespace {

double cpu_seconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void FrameMeter::blank_presented(const std::string& renderer) {
  if (!report_) return;
  report_->first_present = std::chrono::system_clock::now();
  report_->renderer = renderer;
}

void FrameMeter::begin_frame() {
  if (!report_) return;
  const auto now = std::chrono::steady_clock::now();
  // The list is empty only before the first tick's entry, so that entry comes out as 0 and later
  // ones count from it.
  if (report_->tick_wall_seconds.empty()) first_tick_ = now;
  process_started_ = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
  thread_started_ = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
  report_->tick_wall_seconds.push_back(std::chrono::duration<double>(now - first_tick_).count());
  report_->tick_process_cpu_seconds.push_back(process_started_);
}

void FrameMeter::end_frame(bool presented) {
  if (!report_) return;
  // `drawn_` stays true once set: ticks presenting false, true, true stamp `first_frame` at the
  // second alone.
  if (presented && !drawn_) report_->first_frame = std::chrono::system_clock::now();
  drawn_ = drawn_ || presented;
  report_->presented.push_back(presented);
  report_->frame_cpu_seconds.push_back(cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - process_started_);
  report_->frame_main_cpu_seconds.push_back(cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - thread_started_);
}

}  // namespace murk
