/*
 * Writes down which effects start and which pitches are set, and moves voices along by the time
 * they are given. Effects go into reused strings: next_record hands out the next one, and
 * take_started trades the filled list for the one it handed out before. Pitches come from the
 * voices, which write into the list of the audio that made them.
 */
#include "platform/headless/recording_audio.h"

#include <utility>

#include "platform/text/text_parts.h"

namespace murk {

class ClockedVoice final : public Voice {
 public:
  explicit ClockedVoice(RecordingAudio& audio) : audio_(audio) {}
  void load(const std::string&) override { stop(); position_ = 0.0; }
  void play(double from_seconds) override {
    position_ = from_seconds;
    playing_ = true;
  }
  void stop() override { playing_ = false; }
  void seek(double seconds) override { position_ = seconds; }
  bool playing() const override { return playing_; }
  double position() const override { return position_; }
  void set_pitch(double pitch) override {
    pitch_ = pitch;
    audio_.pitches_.push_back(pitch);
  }
  void set_looping(bool) override {}
  void set_volume(double) override {}
  // At pitch 2, half a second moves the position by one second. Looping is ignored, so a playing
  // voice runs on until stop or load.
  void advance(double dt) override {
    if (playing_) position_ += dt * pitch_;
  }

 private:
  RecordingAudio& audio_;
  bool playing_ = false;
  double position_ = 0.0;
  double pitch_ = 1.0;
};

std::unique_ptr<Voice> RecordingAudio::make_voice(SoundChannel) {
  // The voice keeps a reference to this audio, which must outlive it.
  return std::make_unique<ClockedVoice>(*this);
}

std::vector<double> RecordingAudio::take_pitches() { return std::exchange(pitches_, {}); }

std::span<const std::string> RecordingAudio::take_started() {
  // Now started_ holds the strings of the previous take, and the count of zero lets them be
  // overwritten from the first.
  taken_.swap(started_);
  return {taken_.data(), std::exchange(started_count_, 0)};
}

void RecordingAudio::play_one_shot_in(std::string_view folder, std::string_view name) {
  write_text(next_record(), {folder, name});
}

void RecordingAudio::record(std::string_view path) { next_record().assign(path); }

std::string& RecordingAudio::next_record() {
  if (started_count_ == started_.size()) started_.emplace_back();
  return started_[started_count_++];
}

}  // namespace murk
