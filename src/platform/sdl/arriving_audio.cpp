#include "platform/sdl/arriving_audio.h"

#include <algorithm>
#include <utility>

namespace murk {

// Until its sound has arrived a voice only keeps what it was told, as a voice with nothing
// to play does; its pitch, looping and volume go to the voice beneath at once, which keeps
// them through the load.
class ArrivingVoice final : public Voice {
 public:
  ArrivingVoice(ArrivingAudio& audio, std::unique_ptr<Voice> voice)
      : audio_(audio), voice_(std::move(voice)) {
    audio_.voices_.push_back(this);
  }
  ~ArrivingVoice() override { std::erase(audio_.voices_, this); }
  ArrivingVoice(const ArrivingVoice&) = delete;
  ArrivingVoice& operator=(const ArrivingVoice&) = delete;

  void load(const std::string& path) override {
    path_ = path;
    position_ = 0.0;
    asked_to_play_ = false;
    waiting_ = audio_.still_arriving_(path);
    if (waiting_) {
      voice_->stop();
    } else {
      voice_->load(path);
    }
  }

  void play(double from_seconds) override {
    if (!waiting_) {
      voice_->play(from_seconds);
      return;
    }
    position_ = from_seconds;
    asked_to_play_ = true;
  }

  void stop() override {
    asked_to_play_ = false;
    if (!waiting_) voice_->stop();
  }

  void seek(double seconds) override {
    if (waiting_) {
      position_ = seconds;
    } else {
      voice_->seek(seconds);
    }
  }

  bool playing() const override { return !waiting_ && voice_->playing(); }
  double position() const override { return waiting_ ? position_ : voice_->position(); }
  void set_pitch(double pitch) override { voice_->set_pitch(pitch); }
  void set_looping(bool looping) override { voice_->set_looping(looping); }
  void set_volume(double volume) override { voice_->set_volume(volume); }
  void advance(double dt) override { voice_->advance(dt); }

  void look_again() {
    if (!waiting_ || audio_.still_arriving_(path_)) return;
    waiting_ = false;
    voice_->load(path_);
    if (asked_to_play_) voice_->play(position_);
  }

 private:
  ArrivingAudio& audio_;
  std::unique_ptr<Voice> voice_;
  std::string path_;
  double position_ = 0.0;       // where it stands while it waits
  bool waiting_ = false;        // its sound has not arrived yet
  bool asked_to_play_ = false;  // played, and not stopped, while it waited
};

ArrivingAudio::ArrivingAudio(Audio& sound, StillArriving still_arriving)
    : sound_(sound), still_arriving_(std::move(still_arriving)) {}

ArrivingAudio::~ArrivingAudio() = default;

void ArrivingAudio::play_one_shot(std::string_view path) {
  path_.assign(path);
  if (!still_arriving_(path_)) sound_.play_one_shot(path);
}

void ArrivingAudio::set_volume(SoundChannel channel, double volume) {
  sound_.set_volume(channel, volume);
}

void ArrivingAudio::note_effect(std::string_view path) { sound_.note_effect(path); }

void ArrivingAudio::collect() { sound_.collect(); }

void ArrivingAudio::look_again() {
  for (ArrivingVoice* voice : voices_) voice->look_again();
}

std::unique_ptr<Voice> ArrivingAudio::make_voice(SoundChannel channel) {
  return std::make_unique<ArrivingVoice>(*this, sound_.open_voice(channel));
}

}  // namespace murk
