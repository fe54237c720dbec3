#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace murk {

// Audio without a sound card: nothing is heard, but what was started is remembered (for the
// script driver's `sounds`) and voices keep time with the game clock.
class RecordingAudio final : public Audio {
 public:
  void play_one_shot(const std::string& path) override { started_.push_back(path); }
  std::unique_ptr<Voice> open_voice() override;
  void note_effect(const std::string& path) override { started_.push_back(path); }

  // The effects started since the last call, in order.
  std::vector<std::string> take_started();
  // Every pitch set on a voice since the last call, in order, for checking a rising sound.
  std::vector<double> take_pitches();

 private:
  friend class ClockedVoice;
  std::vector<std::string> started_;
  std::vector<double> pitches_;
};

}  // namespace murk
