#pragma once
#include <array>
#include <functional>

#include "platform/audio.h"

namespace murk {

// How much the presentation moves. Reduced, the camera does not shake, a struck enemy does
// not jolt, nor its HP bar or the character's shake, the background does not zoom and
// flashes fade without swelling; every rule, random draw and wait stays as it is.
enum class Motion { FULL, REDUCED };

// The player's comfort settings: the game speed, the music and effects volumes, mute,
// fullscreen and reduced motion. The application holds them in memory only: they outlive every build of the
// main screen, and the game writes them nowhere.
class Settings {
 public:
  static constexpr std::array<double, 3> GAME_SPEEDS{1.0, 2.0, 4.0};
  static constexpr int VOLUME_STEP = 10;  // percent
  static constexpr int FULL_VOLUME = 100;

  // Every change of a volume or of mute reaches `audio` at once.
  explicit Settings(Audio& audio);

  // How many seconds of game time pass in one second of real time: one of GAME_SPEEDS.
  double game_speed() const { return game_speed_; }
  void set_game_speed(double speed);

  // A channel's volume in percent, 0 to 100 in steps of VOLUME_STEP; mute leaves it as it is.
  int volume(SoundChannel channel) const;
  void set_volume(SoundChannel channel, int percent);
  bool muted() const { return muted_; }
  void set_muted(bool muted);

  Motion motion() const { return motion_; }
  void set_motion(Motion motion) { motion_ = motion; }

  bool fullscreen() const { return fullscreen_; }
  void set_fullscreen(bool on);
  // The window's own switch, called with each change; without a window (the headless
  // build) the setting is only kept.
  void connect_window(std::function<void(bool)> switch_fullscreen);

 private:
  void apply_volumes();

  Audio& audio_;
  double game_speed_ = GAME_SPEEDS[0];
  std::array<int, 2> volumes_{FULL_VOLUME, FULL_VOLUME};
  bool muted_ = false;
  bool fullscreen_ = false;
  Motion motion_ = Motion::FULL;
  std::function<void(bool)> switch_fullscreen_;
};

}  // namespace murk
