/*
 * Plays a stream on a voice of its own and moves that voice on with frame time.
 */
#include "platform/sound_player.h"

#include <utility>

namespace murk {

SoundPlayer::SoundPlayer(std::string name, Audio& audio, std::string stream, SoundChannel channel)
    : Element(std::move(name)), audio_(audio), voice_(audio.open_voice(channel)) {
  if (!stream.empty()) set_stream(stream);
  // A sound started during a frame keeps time from the next one.
  moves_by_itself(Marks::FRAME_STARTS);
}

void SoundPlayer::set_stream(const std::string& path) {
  stream_ = path;
  voice_->load(path);
  // Set again after each load, so the new stream takes the pitch last asked for.
  voice_->set_pitch(pitch_);
}

void SoundPlayer::play(double from_seconds) {
  if (counts_as_effect) audio_.note_effect(stream_);
  voice_->play(from_seconds);
  fresh_ = frame_open_;
}

void SoundPlayer::set_pitch(double pitch) {
  pitch_ = pitch;
  voice_->set_pitch(pitch);
}

void SoundPlayer::move_by_itself(double dt) {
  // Read and cleared together, so a start within an open frame skips one advance only.
  const bool fresh = std::exchange(fresh_, false);
  frame_open_ = false;
  if (!fresh) voice_->advance(dt);
}

}  // namespace murk
