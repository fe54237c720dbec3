#pragma once
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/scene/element.h"

namespace murk {

// A sound player in the scene: the region music, a prop's loop, the rising progress sound.
// It stops when its screen is destroyed. A voice that it has not started, or has stopped,
// keeps no time: the frame's walk passes it by until it plays.
class SoundPlayer : public Element {
 public:
  SoundPlayer(std::string_view name, Audio& audio, std::string stream = {},
              SoundChannel channel = SoundChannel::EFFECTS);

  const std::string& stream() const { return stream_; }
  void set_stream(const std::string& path);
  void play(double from_seconds = 0.0);
  void stop();
  void seek(double seconds) { voice_->seek(seconds); }
  bool playing() const { return voice_->playing(); }
  double position() const { return voice_->position(); }
  double pitch() const { return pitch_; }
  void set_pitch(double pitch);
  void set_looping(bool looping) { voice_->set_looping(looping); }
  void set_volume(double volume) { voice_->set_volume(volume); }
  // Whether starting it counts as a sound effect in the script driver's list.
  bool counts_as_effect = false;

 protected:
  void move_by_itself(double dt) override;
  // A sound only keeps time: nothing waits for it to end.
  bool moves_unseen() const override { return true; }

 private:
  Audio& audio_;
  std::unique_ptr<Voice> voice_;
  std::string stream_;
  double pitch_ = 1.0;
  bool fresh_ = false;  // played in a frame that was still to move it
};

}  // namespace murk
