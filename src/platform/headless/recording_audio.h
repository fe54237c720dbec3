#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace murk {

// Audio without a sound card: nothing is heard, but what was started is remembered (for the
// script driver's `sounds`), voices keep time with the game clock, and the channels' volumes
// are kept as they were last set.
class RecordingAudio final : public Audio {
 public:
  void play_one_shot(std::string_view path) override { record(path); }
  void play_one_shot_in(std::string_view folder, std::string_view name) override;
  void set_volume(SoundChannel channel, double volume) override {
    volumes_[static_cast<std::size_t>(channel)] = volume;
  }
  void note_effect(std::string_view path) override { record(path); }

  double volume(SoundChannel channel) const { return volumes_[static_cast<std::size_t>(channel)]; }

  // The effects started since the last call, in order. The view holds until the next call,
  // which hands its strings' room to the effects started after it.
  std::span<const std::string> take_started();
  // Every pitch set on a voice since the last call, in order, for checking a rising sound.
  std::vector<double> take_pitches();
  // Forgets them, keeping their room.
  void forget_pitches() { pitches_.clear(); }

 protected:
  std::unique_ptr<Voice> make_voice(SoundChannel channel) override;

 private:
  friend class ClockedVoice;
  void record(std::string_view path);
  // The string of the next effect started, holding what it held before.
  std::string& next_record();

  // The first `started_count_` are the effects started; the rest are strings kept for their
  // room, so that a run records its sounds without making strings. The two lists trade
  // places at each take.
  std::vector<std::string> started_;
  std::size_t started_count_ = 0;
  std::vector<std::string> taken_;
  std::vector<double> pitches_;
  std::array<double, 2> volumes_{1.0, 1.0};
};

}  // namespace murk
