// A long sound played from its Ogg Vorbis file through a few small queued OpenAL buffers.
// Implements: starting from any sample frame by seeking in the decoder (a source's own offset
// is never set), keeping the queue full as the source plays it, looping by reading on from the
// start, the sample frame that plays now, and starting again after the queue ran dry.
#pragma once
#include <AL/al.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/vorbis_file.h"

namespace murk {

// A three-minute stereo track decoded whole takes about 30 MB; streamed it takes the queue's
// few hundred kilobytes and the decoder's state. The queue holds about a second and a half,
// so a frame that comes late does not starve it.
class SoundStream {
 public:
  // Plays `file` (opened from the asset `path`) on `source`, which nothing else queues or
  // sets buffers on while the stream lasts. Its buffers are made here and go with it.
  SoundStream(std::string path, std::unique_ptr<VorbisFile> file, ALuint source);
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  long long frames() const { return file_->frames(); }
  long rate() const { return file_->rate(); }

  // Plays from `frame`, which lies within the sound; a looping stream reads on from the start
  // once it reaches the end.
  void play_from(long long frame, bool looping);
  // Lets the source run dry: it ends at the end of what is queued.
  void stop();
  void set_looping(bool looping) { looping_ = looping; }
  // Queues what the source has played through again, with what follows; starts the source
  // again when it ran dry before the end. Called once a frame.
  void refill();
  // Whether it plays, or would but for a late refill; false once it has played to its end.
  bool playing() const { return playing_; }
  // The sample frame of the sound that the source plays now, while it plays.
  long long frame_now() const;

  static constexpr std::size_t BUFFERS = 6;
  static constexpr int BUFFER_FRAMES = 11025;  // a quarter of a second at 44.1 kHz

 private:
  // One queued buffer: where in the sound its samples begin, and how many it holds.
  struct Piece {
    long long first = 0;
    long long frames = 0;
  };

  // Decodes into `buffer` from where the file stands and queues it; false at the end of a
  // sound that does not loop, or on a fault.
  bool queue(ALuint buffer);
  void unqueue_all();

  std::string path_;
  std::unique_ptr<VorbisFile> file_;
  ALuint source_;
  std::array<ALuint, BUFFERS> buffers_{};
  std::vector<char> samples_;
  std::array<Piece, BUFFERS> pieces_{};  // the queued buffers' pieces, oldest at `oldest_`
  std::size_t oldest_ = 0;
  std::size_t queued_ = 0;
  long long next_frame_ = 0;  // where the file stands
  bool looping_ = false;
  bool playing_ = false;
  bool at_end_ = false;  // everything to the end of a sound that does not loop is queued
  bool reported_ = false;  // a fault met while decoding was named
};

}  // namespace murk
