#include "platform/sdl/openal_audio.h"

#if __has_include(<AL/efx.h>)
#include <AL/efx.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "platform/sdl/asset_log.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace {

// OpenAL refuses a pitch of 0 and keeps the old one; a pitch that eases down to 0 should
// end up all but still instead.
constexpr float LOWEST_PITCH = 0.01f;

// A sound longer than this plays through a voice from its file, a few buffers at a time;
// shorter ones are decoded whole once and shared by every voice and one-shot that plays them.
constexpr double STREAMED_LONGER_THAN_SECONDS = 10.0;

// The sources the game asks the device for. The screen opens eight voices at most (the music,
// the loops of five room props and of the offers' shimmer, the rising progress sound), all
// mono but the music; a whirlwind of five blows at 4x with a hit, a critical and a death in
// it starts about twenty one-shots within the two seconds the longest of them lasts. A device
// may grant more than asked (OpenAL Soft 1.19 makes at least 256, the browser's any number);
// one-shots leave SCREEN_VOICES of the mono sources it grants, so that every voice the screen
// opens still finds one.
constexpr ALCint SCREEN_VOICES = 8;
constexpr ALCint MONO_SOURCES = 32 + SCREEN_VOICES;
constexpr ALCint STEREO_SOURCES = 8;
// No effect slots are used, and each auxiliary send makes every mixing voice bigger (OpenAL
// Soft 1.19 makes 256 of them with the context whatever the sources asked for). A device that
// refuses an attribute (the browser's OpenAL knows no sends) makes its context by default.
constexpr auto SOURCE_ATTRIBUTES = std::to_array<ALCint>({
    ALC_MONO_SOURCES, MONO_SOURCES, ALC_STEREO_SOURCES, STEREO_SOURCES,
#ifdef ALC_MAX_AUXILIARY_SENDS
    ALC_MAX_AUXILIARY_SENDS, 0,
#endif
    0});

// `given` (a zero-ended list of attribute and value, or nullptr) and the sources asked for.
std::vector<ALCint> with_sources(const ALCint* given) {
  std::vector<ALCint> attributes;
  for (; given && *given; given += 2) attributes.insert(attributes.end(), {given[0], given[1]});
  attributes.insert(attributes.end(), SOURCE_ATTRIBUTES.begin(), SOURCE_ATTRIBUTES.end());
  return attributes;
}

struct Decoded {
  std::vector<char> pcm;  // 16-bit signed, little-endian, channels interleaved
  int channels = 0;
  long rate = 0;
};

// Decodes the whole of an opened file; returns why it could not, or an empty string.
std::string decode(VorbisFile& file, Decoded& out) {
  out.channels = file.channels();
  out.rate = file.rate();
  out.pcm.resize(static_cast<std::size_t>(file.frames()) * 2 * out.channels);
  std::size_t filled = 0;
  std::string error;
  while (filled < out.pcm.size()) {
    const std::size_t left = std::min<std::size_t>(out.pcm.size() - filled, 1 << 16);
    const long got = file.read(out.pcm.data() + filled, static_cast<int>(left), error);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  out.pcm.resize(filled);
  if (error.empty() && out.pcm.empty()) error = "it holds no sound";
  return error;
}

std::size_t index(SoundChannel channel) { return static_cast<std::size_t>(channel); }

ALint source_state(ALuint source) {
  ALint state = AL_INITIAL;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

}  // namespace

// A voice plays nothing, and says so, when it has no source (no sound device) or its sound
// could not be loaded; every call then only keeps the position that it was given. A long
// sound it streams (SoundStream); a short one it plays from the shared decoded buffer.
class OpenAlVoice final : public Voice {
 public:
  OpenAlVoice(OpenAlAudio& audio, SoundChannel channel)
      : audio_(audio), channel_(channel), source_(audio.make_source()) {
    audio_.voices_.push_back(this);
    apply_gain();
  }
  ~OpenAlVoice() override {
    std::erase(audio_.voices_, this);
    stream_.reset();
    if (source_) alDeleteSources(1, &source_);  // deleting stops it first
  }
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  void load(const std::string& path) override {
    stop();
    stream_.reset();
    sound_ = nullptr;
    position_ = 0.0;
    if (source_) stream_ = audio_.stream(path, source_);
    if (stream_) return;
    path_ = path;
    sound_ = &audio_.checked_sound(path);
    if (!source_) return;
    bind_buffer();
    alSourcei(source_, AL_LOOPING, looping_ ? AL_TRUE : AL_FALSE);
  }

  void play(double from_seconds) override {
    position_ = from_seconds;
    if (source_ && sound_) {
      if (sound_->checked_only) sound_ = &audio_.sound(path_);
      if (bound_ != sound_->buffer) bind_buffer();
    }
    started_ = audible();
    if (stream_) {
      stream_->play_from(frame_at(from_seconds), looping_);
      return;
    }
    if (!started_) return;
    // Rewound first, so that the offset waits for the play below instead of being undone by
    // it: playing a playing or stopped source starts it over from the beginning. A rewound
    // source is a fresh one, the only kind whose offset the browser's OpenAL can set while it
    // is not playing (a stopped one has run past its buffer there, and the seek fails).
    alSourceRewind(source_);
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame_at(from_seconds)));
    alSourcePlay(source_);
  }

  void stop() override {
    position_ = position();
    started_ = false;
    if (stream_) {
      stream_->stop();
    } else if (source_) {
      alSourceStop(source_);
    }
  }

  void seek(double seconds) override {
    position_ = seconds;
    if (stream_) {
      if (stream_->playing()) stream_->play_from(frame_at(seconds), looping_);
      return;
    }
    if (!audible()) return;
    const ALint state = source_state(source_);
    if (state == AL_PLAYING || state == AL_PAUSED) {
      alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(frame_at(seconds)));
    }
  }

  bool playing() const override {
    if (stream_) return stream_->playing();
    return audible() && source_state(source_) == AL_PLAYING;
  }

  double position() const override {
    if (!audible()) return position_;
    if (stream_ && stream_->playing()) return static_cast<double>(stream_->frame_now()) / rate();
    const ALint state = stream_ ? AL_STOPPED : source_state(source_);
    if (state == AL_PLAYING || state == AL_PAUSED) {
      ALint sample = 0;
      alGetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
      return static_cast<double>(sample) / rate();
    }
    // Played to its end by itself.
    if (started_) return static_cast<double>(frames()) / rate();
    return position_;
  }

  void set_pitch(double pitch) override {
    if (source_) alSourcef(source_, AL_PITCH, std::max(static_cast<float>(pitch), LOWEST_PITCH));
  }

  void set_looping(bool looping) override {
    looping_ = looping;
    if (stream_) {
      stream_->set_looping(looping);
    } else if (source_) {
      alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    }
  }

  void set_volume(double volume) override {
    volume_ = static_cast<float>(std::max(volume, 0.0));
    apply_gain();
  }

  SoundChannel channel() const { return channel_; }
  void apply_gain() {
    if (source_) alSourcef(source_, AL_GAIN, volume_ * audio_.channel_volumes_[index(channel_)]);
  }
  void refill() {
    if (stream_) stream_->refill();
  }
  // Takes `buffer` off the source unless it plays it; false while it does.
  bool release(ALuint buffer) {
    if (bound_ != buffer || buffer == 0) return true;
    if (playing()) return false;
    alSourcei(source_, AL_BUFFER, 0);
    bound_ = 0;
    return true;
  }

 private:
  void bind_buffer() {
    bound_ = sound_->buffer;
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(bound_));
  }
  // A sound checked but not decoded yet plays once it is.
  bool audible() const {
    return stream_ || (source_ != 0 && sound_ && (sound_->buffer != 0 || sound_->checked_only));
  }
  long long frames() const { return stream_ ? stream_->frames() : sound_->frames; }
  double rate() const { return static_cast<double>(stream_ ? stream_->rate() : sound_->rate); }

  // The sample frame at `seconds`, wrapped into the sound when it loops and clamped into it
  // when it does not; OpenAL refuses an offset outside the buffer.
  long long frame_at(double seconds) const {
    const long long frames = this->frames();
    const long long sample = std::llround(seconds * rate());
    return looping_ ? (sample % frames + frames) % frames : std::clamp(sample, 0LL, frames - 1);
  }

  OpenAlAudio& audio_;
  SoundChannel channel_;
  ALuint source_;
  float volume_ = 1.0f;
  const OpenAlAudio::Sound* sound_ = nullptr;
  std::string path_;  // of the short sound loaded, to decode it when it first plays
  ALuint bound_ = 0;  // the buffer set on the source
  std::unique_ptr<SoundStream> stream_;
  double position_ = 0.0;  // where it stands while no sound plays
  bool started_ = false;   // played and not stopped since: a stopped source then has ended
  bool looping_ = false;
};

OpenAlAudio::OpenAlAudio(std::string asset_root)
    : OpenAlAudio(std::move(asset_root), alcOpenDevice(nullptr), nullptr) {}

OpenAlAudio::OpenAlAudio(std::string asset_root, ALCdevice* device, const ALCint* attributes)
    : asset_root_(std::move(asset_root)), device_(device) {
  if (!device_) {
    std::fprintf(stderr, "murkholm: no sound device could be opened; the game runs silent\n");
    return;
  }
  context_ = alcCreateContext(device_, with_sources(attributes).data());
  if (!context_) context_ = alcCreateContext(device_, attributes);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    std::fprintf(stderr,
                 "murkholm: the sound device would not start (ALC error %d); the game "
                 "runs silent\n",
                 alcGetError(device_));
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    return;
  }
  ALCint granted = 0;
  alcGetIntegerv(device_, ALC_MONO_SOURCES, 1, &granted);
  if (granted <= 0) granted = MONO_SOURCES;  // a device that does not say
  most_one_shots_ = static_cast<std::size_t>(std::max(granted - SCREEN_VOICES, 0));
}

OpenAlAudio::~OpenAlAudio() {
  if (context_) {
    if (!one_shots_.empty()) {
      alDeleteSources(static_cast<ALsizei>(one_shots_.size()), one_shots_.data());
    }
    for (const auto& [path, loaded] : sounds_) {
      if (loaded.buffer) alDeleteBuffers(1, &loaded.buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }
  if (device_) alcCloseDevice(device_);
}

void OpenAlAudio::play_one_shot(std::string_view path) {
  const Sound& played = sound(path);
  // A one-shot past the limit is skipped, as one that finds no source is.
  if (!played.buffer || one_shots_.size() >= most_one_shots_) return;
  const ALuint source = make_source();
  if (!source) return;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(played.buffer));
  alSourcef(source, AL_GAIN, channel_volumes_[index(SoundChannel::EFFECTS)]);
  alSourcePlay(source);
  one_shots_.push_back(source);
}

void OpenAlAudio::set_volume(SoundChannel channel, double volume) {
  channel_volumes_[index(channel)] = static_cast<float>(std::clamp(volume, 0.0, 1.0));
  for (OpenAlVoice* voice : voices_) {
    if (voice->channel() == channel) voice->apply_gain();
  }
  if (channel != SoundChannel::EFFECTS) return;
  for (const ALuint source : one_shots_) {
    alSourcef(source, AL_GAIN, channel_volumes_[index(SoundChannel::EFFECTS)]);
  }
}

std::unique_ptr<Voice> OpenAlAudio::make_voice(SoundChannel channel) {
  return std::make_unique<OpenAlVoice>(*this, channel);
}

void OpenAlAudio::collect() {
  for (OpenAlVoice* voice : voices_) voice->refill();
  drop_ended_one_shots();
}

void OpenAlAudio::drop_ended_one_shots() {
  std::erase_if(one_shots_, [](ALuint source) {
    if (source_state(source) == AL_PLAYING) return false;
    alDeleteSources(1, &source);
    return true;
  });
}

void OpenAlAudio::keep_region_sounds(const std::vector<std::string>& sounds) {
  std::vector<std::string> kept = sounds;
  for (const std::string& path : region_sounds_) {
    const bool shared = std::find(sounds.begin(), sounds.end(), path) != sounds.end();
    if (!shared && !let_go(path)) kept.push_back(path);
  }
  region_sounds_ = std::move(kept);
}

bool OpenAlAudio::let_go(std::string_view path) {
  const auto found = sounds_.find(path);
  if (found == sounds_.end() || found->second.buffer == 0) return true;
  Sound& sound = found->second;
  // OpenAL deletes no buffer that a source holds, playing or not.
  drop_ended_one_shots();
  for (const ALuint source : one_shots_) {
    ALint buffer = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    if (static_cast<ALuint>(buffer) == sound.buffer) return false;
  }
  for (OpenAlVoice* voice : voices_) {
    if (!voice->release(sound.buffer)) return false;
  }
  alDeleteBuffers(1, &sound.buffer);
  sound = Sound{0, sound.rate, sound.frames, true};
  return true;
}

bool OpenAlAudio::holds_decoded(std::string_view path) const {
  const auto found = sounds_.find(path);
  return found != sounds_.end() && found->second.buffer != 0;
}

const OpenAlAudio::Sound& OpenAlAudio::sound(std::string_view path) {
  const auto found = sounds_.find(path);
  if (found != sounds_.end() && !found->second.checked_only) return found->second;
  if (silent()) return sounds_.emplace(path, Sound{}).first->second;
  auto file = std::make_unique<VorbisFile>();
  const std::string error = file->open(joined_text({asset_root_, path}));
  return keep_whole(path, *file, error);
}

const OpenAlAudio::Sound& OpenAlAudio::checked_sound(std::string_view path) {
  const auto found = sounds_.find(path);
  return found != sounds_.end() ? found->second : sound(path);
}

std::unique_ptr<SoundStream> OpenAlAudio::stream(std::string_view path, ALuint source) {
  if (silent() || sounds_.find(path) != sounds_.end()) return nullptr;
  auto file = std::make_unique<VorbisFile>();
  const std::string error = file->open(joined_text({asset_root_, path}));
  if (!error.empty()) {
    keep_whole(path, *file, error);
    return nullptr;
  }
  if (static_cast<double>(file->frames()) <=
      STREAMED_LONGER_THAN_SECONDS * static_cast<double>(file->rate())) {
    // Checked now, so that a broken file is named as the screen is built, but decoded only
    // once it first plays: many voices wait for a moment that may not come.
    sounds_.emplace(path, Sound{0, static_cast<ALint>(file->rate()),
                                static_cast<ALint>(file->frames()), true});
    return nullptr;
  }
  return std::make_unique<SoundStream>(std::string(path), std::move(file), source);
}

const OpenAlAudio::Sound& OpenAlAudio::keep_whole(std::string_view path, VorbisFile& file,
                                                  std::string error) {
  auto found = sounds_.find(path);
  if (found == sounds_.end()) found = sounds_.emplace(path, Sound{}).first;
  Sound& loaded = found->second;
  loaded = Sound{};
  Decoded decoded;
  if (error.empty()) error = decode(file, decoded);
  if (error.empty()) {
    alGetError();
    alGenBuffers(1, &loaded.buffer);
    alBufferData(loaded.buffer, decoded.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                 decoded.pcm.data(), static_cast<ALsizei>(decoded.pcm.size()),
                 static_cast<ALsizei>(decoded.rate));
    if (const ALenum status = alGetError(); status != AL_NO_ERROR) {
      alDeleteBuffers(1, &loaded.buffer);
      loaded.buffer = 0;
      error = std::string("OpenAL refused it: ") + alGetString(status);
    } else {
      loaded.rate = static_cast<ALint>(decoded.rate);
      loaded.frames = static_cast<ALint>(decoded.pcm.size() / (2 * decoded.channels));
    }
  }
  if (!error.empty()) report_load_failure(std::string(path), error);
  return loaded;
}

ALuint OpenAlAudio::make_source() {
  if (silent()) return 0;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  return alGetError() == AL_NO_ERROR ? source : 0;
}

}  // namespace murk
