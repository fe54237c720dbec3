#include "platform/sdl/vorbis_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "platform/sdl/asset_log.h"

namespace murk {

namespace {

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

}  // namespace

VorbisFile::~VorbisFile() {
  if (opened_) ov_clear(&vorbis_);  // closes the stream too
}

std::string VorbisFile::open(const std::string& file) {
  if (std::string unreadable = unreadable_file(file); !unreadable.empty()) return unreadable;
  std::FILE* stream = std::fopen(file.c_str(), "rb");
  if (!stream) return std::strerror(errno);
  if (const int status = ov_open(stream, &vorbis_, nullptr, 0); status != 0) {
    std::fclose(stream);
    return vorbis_error(status);
  }
  opened_ = true;
  // A cut is the likelier cause of whatever else is wrong after the headers.
  if (!ends_whole(file)) return "the file is cut short (truncated)";
  const vorbis_info* info = ov_info(&vorbis_, -1);
  channels_ = info->channels;
  rate_ = info->rate;
  if (channels_ != 1 && channels_ != 2) return "only mono and stereo sounds are played";
  frames_ = std::max<ogg_int64_t>(ov_pcm_total(&vorbis_, -1), 0);
  return frames_ > 0 ? "" : "it holds no sound";
}

long VorbisFile::read(char* into, int bytes, std::string& error) {
  int section = 0;
  for (;;) {
    const long got = ov_read(&vorbis_, into, bytes, 0, 2, 1, &section);
    // A hole is a gap in the stream, not its end; the data after it still plays.
    if (got == OV_HOLE) continue;
    if (got >= 0) return got;
    error = vorbis_error(static_cast<int>(got));
    return 0;
  }
}

bool VorbisFile::seek(long long frame) { return ov_pcm_seek(&vorbis_, frame) == 0; }

}  // namespace murk
