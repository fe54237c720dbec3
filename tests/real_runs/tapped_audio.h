#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/headless/recording_audio.h"

namespace murk {

// The game's sound as it plays through another audio, with the effects started written down
// on the way, as the run checks want them.
class TappedAudio final : public Audio {
 public:
  explicit TappedAudio(Audio& sound) : sound_(sound) {}

  void play_one_shot(std::string_view path) override {
    ++effects_started_;
    written_.play_one_shot(path);
    sound_.play_one_shot(path);
  }
  void set_volume(SoundChannel channel, double volume) override {
    sound_.set_volume(channel, volume);
  }
  void note_effect(std::string_view path) override {
    ++effects_started_;
    written_.note_effect(path);
    sound_.note_effect(path);
  }
  void collect() override { sound_.collect(); }

  // The effects started since the last call, in order; the view holds until the next call.
  std::span<const std::string> take_started() { return written_.take_started(); }
  // All the effects started, since the audio was made.
  long effects_started() const { return effects_started_; }

 protected:
  std::unique_ptr<Voice> make_voice(SoundChannel channel) override {
    return sound_.open_voice(channel);
  }

 private:
  Audio& sound_;
  RecordingAudio written_;  // only its list of the effects started
  long effects_started_ = 0;
};

}  // namespace murk
