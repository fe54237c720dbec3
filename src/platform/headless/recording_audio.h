#pragma once
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"

namespace murk {

// Audio without a sound card: nothing is heard, but what was started is remembered (for the
// script driver's `sounds`), voices keep time with the game clock, and the channels' volumes
// are kept as they were last set.
class RecordingAudio final : public Audio {
 public:
  void play_one_shot(std::string path) override { started_.push_back(std::move(path)); }
  void set_volume(SoundChannel channel, double volume) override {
    volumes_[static_cast<std::size_t>(channel)] = volume;
  }
  void note_effect(const std::string& path) override { started_.push_back(path); }

  double volume(SoundChannel channel) const { return volumes_[static_cast<std::size_t>(channel)]; }

  // The effects started since the last call, in order.
  std::vector<std::string> take_started();
  // The same, over `into`: what it held gives its room to the effects started next.
  void take_started(std::vector<std::string>& into);
  // Every pitch set on a voice since the last call, in order, for checking a rising sound.
  std::vector<double> take_pitches();
  // Forgets them, keeping their room.
  void forget_pitches() { pitches_.clear(); }

 protected:
  std::unique_ptr<Voice> make_voice(SoundChannel channel) override;

 private:
  friend class ClockedVoice;
  std::vector<std::string> started_;
  std::vector<double> pitches_;
  std::array<double, 2> volumes_{1.0, 1.0};
};

}  // namespace murk
