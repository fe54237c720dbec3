#include "bots/time_jumps.h"

#include "core/records.h"
#include "flow/main_screen.h"

namespace murk {

namespace {
constexpr double DESKTOP_FRAME = 1.0 / 60.0;
}  // namespace

std::optional<double> jump_length(PlayedGame& game) {
  const std::optional<double> due = game.host().next_due();
  const bool dying = Player.hp_current <= 0 || game.main().screen_shake()._timer > 0.0;
  // The shake's steps add up frame lengths: only frames of the same length give the same.
  if (due && dying) return DESKTOP_FRAME;
  return due;
}

}  // namespace murk
