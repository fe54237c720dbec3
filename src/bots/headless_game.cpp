#include "bots/headless_game.h"

#include <utility>

#include "core/records.h"
#include "flow/main_screen.h"
#include "platform/scene/button.h"
#include "platform/time/clock.h"

namespace murk {

namespace {

constexpr double FRAME = 1.0 / 60.0;

}  // namespace

HeadlessGame::HeadlessGame() { restart(0); }

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::restart(std::uint64_t seed) {
  // The old screen goes before the records are reset, so that nothing of it sees the new run.
  host_.reset();
  reset_records();
  random_.clear();
  random_.seed(seed);
  audio_.take_started();
  audio_.forget_pitches();
  host_ = std::make_unique<ScreenHost>(audio_, random_, [](Services& services) {
    return std::make_unique<Main>(services);
  });
}

Main& HeadlessGame::main() { return static_cast<Main&>(host_->screen()); }

HeadlessGame::Outcome HeadlessGame::fail(std::string message) {
  error_ = std::move(message);
  return Outcome::FAILED;
}

HeadlessGame::Outcome HeadlessGame::check_draws() {
  if (random_.has_error()) return fail(random_.take_error());
  return host_->quit_requested() ? Outcome::QUIT : Outcome::GOING_ON;
}

HeadlessGame::Outcome HeadlessGame::run_frame(double dt) {
  host_->frame(dt);
  time_ += dt;
  return check_draws();
}

HeadlessGame::Outcome HeadlessGame::advance(double seconds) {
  double left = seconds;
  // The clock's own tolerance, so that a script's seconds land on the frames its waits do.
  while (left > Clock::EPSILON) {
    const double dt = left < FRAME + Clock::EPSILON ? left : FRAME;
    if (Outcome outcome = run_frame(dt); outcome != Outcome::GOING_ON) return outcome;
    left -= dt;
  }
  return Outcome::GOING_ON;
}

HeadlessGame::Outcome HeadlessGame::press_button(Button& button) {
  button.set_held(true);
  button.set_held(false);
  button.press();
  host_->apply_rebuild();
  return check_draws();
}

}  // namespace murk
