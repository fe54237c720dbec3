// An Ogg Vorbis file read by libvorbisfile.
// Implements: opening with the checks every sound gets (a missing, empty, damaged or cut
// file, more than two channels), reading 16-bit samples from where the file stands, and
// seeking to a sample frame.
#pragma once
#include <vorbis/vorbisfile.h>

#include <string>

namespace murk {

class VorbisFile {
 public:
  VorbisFile() = default;
  ~VorbisFile();
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  // Opens `file`; returns why it cannot be played, or an empty string.
  std::string open(const std::string& file);

  int channels() const { return channels_; }
  long rate() const { return rate_; }
  // Sample frames in the whole sound.
  long long frames() const { return frames_; }

  // Reads up to `bytes` of 16-bit signed little-endian samples, channels interleaved, from
  // where the file stands; returns how many it read, 0 at the end. On a fault it returns 0
  // and says why in `error`.
  long read(char* into, int bytes, std::string& error);
  // Moves to `frame` of the sound; false when the file cannot seek there.
  bool seek(long long frame);

 private:
  OggVorbis_File vorbis_{};
  bool opened_ = false;
  int channels_ = 0;
  long rate_ = 0;
  long long frames_ = 0;
};

}  // namespace murk
