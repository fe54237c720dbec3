#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text_parts.h"

namespace murk {

// The two loudness controls of the game's sound: the region music, and every other sound.
enum class SoundChannel { MUSIC, EFFECTS };

// One playing sound that the game controls: music, a loop, a sound whose pitch changes while
// it plays. Positions are in seconds of the sound at its own speed.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void load(const std::string& path) = 0;  // stops what played before
  virtual void play(double from_seconds) = 0;
  virtual void stop() = 0;
  virtual void seek(double seconds) = 0;
  virtual bool playing() const = 0;
  virtual double position() const = 0;
  virtual void set_pitch(double pitch) = 0;
  virtual void set_looping(bool looping) = 0;
  // Its own loudness, from 0 to 1; its channel's volume scales it.
  virtual void set_volume(double volume) = 0;
  // Game time passing, for backends without a sound card of their own to keep time.
  virtual void advance(double /*dt*/) {}
};

// The sound service of the application. It outlives every screen: one-shots play to their
// end across a rebuild of the main screen. With no sound device it plays nothing and the
// game goes on.
class Audio {
 public:
  virtual ~Audio() = default;
  // Plays the sound at `path` once, as an effect; the player is discarded when it ends.
  virtual void play_one_shot(std::string_view path) = 0;
  // The same for the sound `name` of `folder`. The path is put together in a buffer that
  // reuses its capacity, so that the effects played all through a run allocate no string;
  // a backend that keeps the path can put it together straight where it keeps it.
  virtual void play_one_shot_in(std::string_view folder, std::string_view name) {
    write_text(one_shot_path_, {folder, name});
    play_one_shot(one_shot_path_);
  }
  // A voice whose loudness follows `channel`; it must go before the audio does.
  std::unique_ptr<Voice> open_voice(SoundChannel channel = SoundChannel::EFFECTS) {
    return make_voice(channel);
  }
  // How loud the sounds of `channel` play, from 0 (silent) to 1 (as they were made). It takes
  // hold at once, on the sounds already playing too.
  virtual void set_volume(SoundChannel channel, double volume) = 0;
  // A sound that the game counts as an effect was started (the script driver lists them).
  virtual void note_effect(std::string_view /*path*/) {}
  // Called once a frame: backends drop one-shots that have ended and keep streams fed.
  virtual void collect() {}

 protected:
  virtual std::unique_ptr<Voice> make_voice(SoundChannel channel) = 0;

 private:
  std::string one_shot_path_;
};

}  // namespace murk
