// The game's sound while its files are still arriving, as in a browser that fetches them in
// the background as the game runs.
// Implements: Audio and Voice over another Audio, silence in place of a sound that is still
// on its way (with no word of a failure, and nothing kept of it), and the voices that asked for
// it loaded and started from where they were asked to play once it is there.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.h"

namespace murk {

class ArrivingVoice;

// Every voice it opens must be destroyed before it is; `sound` must outlive it.
class ArrivingAudio final : public Audio {
 public:
  using StillArriving = std::function<bool(const std::string& path)>;

  // Plays through `sound`; a sound whose path `still_arriving` names is silent until then.
  ArrivingAudio(Audio& sound, StillArriving still_arriving);
  ~ArrivingAudio() override;
  ArrivingAudio(const ArrivingAudio&) = delete;
  ArrivingAudio& operator=(const ArrivingAudio&) = delete;

  // A one-shot that has not arrived yet is not played at all: by the time it is there, the
  // moment it belonged to is gone.
  void play_one_shot(std::string_view path) override;
  void set_volume(SoundChannel channel, double volume) override;
  void note_effect(std::string_view path) override;
  void collect() override;

  // Files have arrived: the voices that wait for one of them load it, and the ones asked to
  // play start from the position they were asked for.
  void look_again();

 protected:
  std::unique_ptr<Voice> make_voice(SoundChannel channel) override;

 private:
  friend class ArrivingVoice;

  Audio& sound_;
  StillArriving still_arriving_;
  std::string path_;  // the one-shot's path, kept from one to the next
  std::vector<ArrivingVoice*> voices_;
};

}  // namespace murk
