// The game's sound on OpenAL Soft.
// Implements: Audio and Voice, short Ogg Vorbis sounds decoded whole by libvorbisfile when
// they first play and cached by asset path, long ones streamed from their files by each
// voice, one-shots at once up to the sources the device grants less the voices' share
// (discarded once they end; one more is skipped), voices with play-from, seeking to the
// sample, stop, looping, volume and pitch that changes while the sound plays, the music and
// effects volumes over them; without a sound device, or for a sound that cannot be loaded,
// silence.
#pragma once
#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/sdl/sound_stream.h"
#include "platform/sdl/vorbis_file.h"

namespace murk {

class OpenAlVoice;

// Every voice it opens must be destroyed before it is.
class OpenAlAudio final : public Audio {
 public:
  // Plays through the default device; without one the game runs silent.
  explicit OpenAlAudio(std::string asset_root);
  // Plays through `device`, which it closes at the end, in a context made with `attributes`
  // (a zero-ended list, or nullptr) and the sources the game needs; a device that refuses
  // the sources asked for makes them as it would. A null device means silence.
  OpenAlAudio(std::string asset_root, ALCdevice* device, const ALCint* attributes);
  ~OpenAlAudio() override;
  OpenAlAudio(const OpenAlAudio&) = delete;
  OpenAlAudio& operator=(const OpenAlAudio&) = delete;

  void play_one_shot(std::string_view path) override;
  void set_volume(SoundChannel channel, double volume) override;
  void collect() override;

  // The run entered a region whose own short sounds are `sounds`: those decoded for the
  // region before that this one does not play are let go, to be decoded again should they
  // play again. One still playing is let go at the next region instead.
  void keep_region_sounds(const std::vector<std::string>& sounds);
  // Whether the short sound at `path` is held decoded.
  bool holds_decoded(std::string_view path) const;

  bool silent() const { return context_ == nullptr; }
  std::size_t one_shots_playing() const { return one_shots_.size(); }

 protected:
  std::unique_ptr<Voice> make_voice(SoundChannel channel) override;

 private:
  friend class OpenAlVoice;

  // A decoded sound; with no buffer (it could not be loaded) it stays silent.
  struct Sound {
    ALuint buffer = 0;
    ALint rate = 0;
    ALint frames = 0;
    bool checked_only = false;  // its file opens well; it is decoded when it first plays
  };
  // Sounds are found by a view of their path, so that a one-shot played again makes no string.
  struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const {
      return std::hash<std::string_view>{}(path);
    }
  };
  // The short sound at `path`, decoded whole the first time it is asked for.
  const Sound& sound(std::string_view path);
  // The same, or only checked when that is what was done with it so far.
  const Sound& checked_sound(std::string_view path);
  // The long sound at `path` streamed on `source`; null for a short one, which it checks, or
  // one that cannot be played, which `checked_sound` then gives.
  std::unique_ptr<SoundStream> stream(std::string_view path, ALuint source);
  // Decodes `file`, opened from `path` with `error`, and keeps it as the sound of `path`.
  const Sound& keep_whole(std::string_view path, VorbisFile& file, std::string error);
  // A new source, or 0 when silent or when OpenAL has no more.
  ALuint make_source();
  void drop_ended_one_shots();
  // Deletes the decoded sound at `path`, keeping what it was checked to be; false, keeping it
  // all, while it plays.
  bool let_go(std::string_view path);

  std::string asset_root_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  std::unordered_map<std::string, Sound, PathHash, std::equal_to<>> sounds_;
  std::vector<ALuint> one_shots_;
  std::size_t most_one_shots_ = 0;  // playing at once
  std::array<float, 2> channel_volumes_{1.0f, 1.0f};
  std::vector<OpenAlVoice*> voices_;  // every open voice, to follow its channel's volume
  std::vector<std::string> region_sounds_;  // kept for the region the run is in
};

}  // namespace murk
