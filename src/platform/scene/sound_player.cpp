#include "platform/scene/sound_player.h"

#include <utility>

namespace murk {

SoundPlayer::SoundPlayer(std::string_view name, Audio& audio, std::string stream,
                         SoundChannel channel)
    : Element(name), audio_(audio), voice_(audio.open_voice(channel)) {
  // A sound started during a frame, before the frame's walk came to it, keeps time from the
  // next one.
  moves_by_itself();
  set_resting(true);
  if (!stream.empty()) set_stream(stream);
}

void SoundPlayer::set_stream(const std::string& path) {
  stream_ = path;
  voice_->load(path);
  voice_->set_pitch(pitch_);
  set_resting(true);
}

void SoundPlayer::play(double from_seconds) {
  if (counts_as_effect) audio_.note_effect(stream_);
  voice_->play(from_seconds);
  fresh_ = moves_later_this_frame();
  set_resting(false);
}

void SoundPlayer::stop() {
  voice_->stop();
  set_resting(true);
}

void SoundPlayer::set_pitch(double pitch) {
  pitch_ = pitch;
  voice_->set_pitch(pitch);
}

void SoundPlayer::move_by_itself(double dt) {
  if (!std::exchange(fresh_, false)) voice_->advance(dt);
}

}  // namespace murk
