#include "platform/sdl/openal_audio.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "platform/sdl/asset_log.h"
#include "platform/text/text_parts.h"

namespace murk {

namespace {

// OpenAL refuses a pitch of 0 and keeps the old one; a pitch that eases down to 0 should
// end up all but still instead.
constexpr float LOWEST_PITCH = 0.01f;

struct Decoded {
  std::vector<char> pcm;  // 16-bit signed, little-endian, channels interleaved
  int channels = 0;
  long rate = 0;
};

std::string vorbis_error(int status) {
  switch (status) {
    case OV_EREAD: return "read error";
    case OV_ENOTVORBIS: return "not Ogg Vorbis";
    case OV_EVERSION: return "unsupported Vorbis version";
    case OV_EBADHEADER: return "damaged Vorbis header";
    default: return "damaged Ogg Vorbis data";
  }
}

// Whether the Ogg file ends as a whole stream does: in a complete page that marks the end of
// the stream. A file cut short ends in part of a page, or in a page that says more follows;
// the decoder plays what there is without a word.
bool ends_whole(const std::string& file) {
  constexpr std::size_t HEADER = 27;
  constexpr std::size_t LONGEST_PAGE = HEADER + 255 + 255 * 255;
  constexpr unsigned char END_OF_STREAM = 0x04;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const auto size = static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0));
  const std::size_t length = std::min(size, LONGEST_PAGE);
  std::vector<unsigned char> tail(length);
  in.seekg(static_cast<std::streamoff>(size - length));
  in.read(reinterpret_cast<char*>(tail.data()), static_cast<std::streamsize>(length));
  if (!in) return false;
  // The last page is the one that starts with the capture pattern and ends at the end.
  for (std::size_t start = length >= HEADER ? length - HEADER + 1 : 0; start-- > 0;) {
    if (std::memcmp(&tail[start], "OggS", 4) != 0) continue;
    const std::size_t segments = tail[start + 26];
    if (start + HEADER + segments > length) continue;
    std::size_t end = start + HEADER + segments;
    for (std::size_t i = 0; i < segments; ++i) end += tail[start + HEADER + i];
    if (end == length) return (tail[start + 5] & END_OF_STREAM) != 0;
  }
  return false;
}

// Decodes a whole Ogg Vorbis file; returns why it could not, or an empty string.
std::string decode(const std::string& file, Decoded& out) {
  if (std::string unreadable = unreadable_file(file); !unreadable.empty()) return unreadable;
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) return std::strerror(errno);
  OggVorbis_File vorbis;
  if (const int status = ov_open(stream, &vorbis, nullptr, 0); status != 0) {
    std::fclose(stream);
    return vorbis_error(status);
  }
  const vorbis_info* info = ov_info(&vorbis, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  std::string error;
  if (out.channels != 1 && out.channels != 2) error = "only mono and stereo sounds are played";
  const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
  if (frames > 0) out.pcm.reserve(static_cast<std::size_t>(frames) * 2 * out.channels);
  char chunk[16384];
  int section = 0;
  while (error.empty()) {
    const long got = ov_read(&vorbis, chunk, sizeof chunk, 0, 2, 1, &section);
    if (got == 0) break;
    // A hole is a gap in the stream, not its end; the data after it still plays.
    if (got == OV_HOLE) continue;
    if (got < 0) {
      error = vorbis_error(static_cast<int>(got));
    } else {
      out.pcm.insert(out.pcm.end(), chunk, chunk + got);
    }
  }
  ov_clear(&vorbis);  // closes the stream too
  // A cut is the likelier cause of whatever else went wrong after the headers.
  if (!ends_whole(file)) return "the file is cut short (truncated)";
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
// could not be loaded; every call then only keeps the position that it was given.
class OpenAlVoice final : public Voice {
 public:
  OpenAlVoice(OpenAlAudio& audio, SoundChannel channel)
      : audio_(audio), channel_(channel), source_(audio.make_source()) {
    audio_.voices_.push_back(this);
    apply_gain();
  }
  ~OpenAlVoice() override {
    std::erase(audio_.voices_, this);
    if (source_) alDeleteSources(1, &source_);  // deleting stops it first
  }
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  void load(const std::string& path) override {
    stop();
    sound_ = &audio_.sound(path);
    position_ = 0.0;
    if (source_) alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound_->buffer));
  }

  void play(double from_seconds) override {
    position_ = from_seconds;
    if (!audible()) return;
    // Rewound first, so that the offset waits for the play below instead of being undone by
    // it: playing a playing or stopped source starts it over from the beginning. A rewound
    // source is a fresh one, the only kind whose offset the browser's OpenAL can set while it
    // is not playing (a stopped one has run past its buffer there, and the seek fails).
    alSourceRewind(source_);
    alSourcei(source_, AL_SAMPLE_OFFSET, sample_at(from_seconds));
    alSourcePlay(source_);
    started_ = true;
  }

  void stop() override {
    position_ = position();
    started_ = false;
    if (source_) alSourceStop(source_);
  }

  void seek(double seconds) override {
    position_ = seconds;
    if (!audible()) return;
    const ALint state = source_state(source_);
    if (state == AL_PLAYING || state == AL_PAUSED) {
      alSourcei(source_, AL_SAMPLE_OFFSET, sample_at(seconds));
    }
  }

  bool playing() const override { return audible() && source_state(source_) == AL_PLAYING; }

  double position() const override {
    if (!audible()) return position_;
    const ALint state = source_state(source_);
    if (state == AL_PLAYING || state == AL_PAUSED) {
      ALint sample = 0;
      alGetSourcei(source_, AL_SAMPLE_OFFSET, &sample);
      return static_cast<double>(sample) / sound_->rate;
    }
    // Played to its end by itself.
    if (started_) return static_cast<double>(sound_->frames) / sound_->rate;
    return position_;
  }

  void set_pitch(double pitch) override {
    if (source_) alSourcef(source_, AL_PITCH, std::max(static_cast<float>(pitch), LOWEST_PITCH));
  }

  void set_looping(bool looping) override {
    looping_ = looping;
    if (source_) alSourcei(source_, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
  }

  void set_volume(double volume) override {
    volume_ = static_cast<float>(std::max(volume, 0.0));
    apply_gain();
  }

  SoundChannel channel() const { return channel_; }
  void apply_gain() {
    if (source_) alSourcef(source_, AL_GAIN, volume_ * audio_.channel_volumes_[index(channel_)]);
  }

 private:
  bool audible() const { return source_ != 0 && sound_ && sound_->buffer != 0; }

  // The sample frame at `seconds`, wrapped into the sound when it loops and clamped into it
  // when it does not; OpenAL refuses an offset outside the buffer.
  ALint sample_at(double seconds) const {
    const long long frames = sound_->frames;
    long long sample = std::llround(seconds * sound_->rate);
    sample = looping_ ? (sample % frames + frames) % frames : std::clamp(sample, 0LL, frames - 1);
    return static_cast<ALint>(sample);
  }

  OpenAlAudio& audio_;
  SoundChannel channel_;
  ALuint source_;
  float volume_ = 1.0f;
  const OpenAlAudio::Sound* sound_ = nullptr;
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
  context_ = alcCreateContext(device_, attributes);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    std::fprintf(stderr,
                 "murkholm: the sound device would not start (ALC error %d); the game "
                 "runs silent\n",
                 alcGetError(device_));
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
  }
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
  if (!played.buffer) return;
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
  std::erase_if(one_shots_, [](ALuint source) {
    if (source_state(source) == AL_PLAYING) return false;
    alDeleteSources(1, &source);
    return true;
  });
}

const OpenAlAudio::Sound& OpenAlAudio::sound(std::string_view path) {
  if (const auto found = sounds_.find(path); found != sounds_.end()) return found->second;
  Sound& loaded = sounds_.emplace(path, Sound{}).first->second;
  if (silent()) return loaded;
  Decoded decoded;
  std::string error = decode(joined_text({asset_root_, path}), decoded);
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
