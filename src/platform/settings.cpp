/*
 * Keeps the player's settings and hands changes on: volumes and mute go to the audio through one
 * shared recomputation, fullscreen through a callback that may be empty.
 */
#include "platform/settings.h"

#include <algorithm>
#include <cassert>
#include <initializer_list>
#include <utility>

namespace murk {

namespace {
std::size_t index(SoundChannel channel) { return static_cast<std::size_t>(channel); }
}  // namespace

Settings::Settings(Audio& audio) : audio_(audio) { apply_volumes(); }

void Settings::set_game_speed(double speed) {
  assert(std::find(GAME_SPEEDS.begin(), GAME_SPEEDS.end(), speed) != GAME_SPEEDS.end() &&
         "a game speed is one of Settings::GAME_SPEEDS");
  game_speed_ = speed;
}

int Settings::volume(SoundChannel channel) const { return volumes_[index(channel)]; }

void Settings::set_volume(SoundChannel channel, int percent) {
  // Integer division drops to a whole step before the clamp: 57 becomes 50, 130 ends at 100 and -5
  // at 0.
  const int stepped = percent / VOLUME_STEP * VOLUME_STEP;
  volumes_[index(channel)] = std::clamp(stepped, 0, FULL_VOLUME);
  apply_volumes();
}

void Settings::set_muted(bool muted) {
  muted_ = muted;
  apply_volumes();
}

void Settings::set_fullscreen(bool on) {
  fullscreen_ = on;
  if (switch_fullscreen_) switch_fullscreen_(on);
}

void Settings::connect_window(std::function<void(bool)> switch_fullscreen) {
  switch_fullscreen_ = std::move(switch_fullscreen);
}

void Settings::apply_volumes() {
  for (const SoundChannel channel : {SoundChannel::MUSIC, SoundChannel::EFFECTS}) {
    // Mute changes only what the audio is sent, so the stored percentages return on unmuting; 70
    // percent is sent as 0.7.
    const double heard = muted_ ? 0.0 : static_cast<double>(volume(channel)) / FULL_VOLUME;
    audio_.set_volume(channel, heard);
  }
}

}  // namespace murk
