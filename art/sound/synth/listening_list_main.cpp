// murkholm-listening-list LIST OGG...
// Decodes every sound as the game will and lists its channels, length, peak, RMS and
// integrated loudness, so that the whole set can be reviewed and balanced at a glance.
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels.h"

namespace {

using murk::synth::Mono;

// Reads the whole file into one vector per channel, throwing if it cannot be opened as Vorbis.
std::vector<Mono> decode(const std::string& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw std::runtime_error(path + ": does not decode");
  const vorbis_info* info = ov_info(&file, -1);
  std::vector<Mono> channels(static_cast<std::size_t>(info->channels));
  float** pcm = nullptr;
  int section = 0;
  long frames = 0;
  // `frames` counts samples per channel, up to 4096 at a time. The buffers behind `pcm` belong to
  // the library and are reused by later reads, so the samples are copied out at once.
  while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
    for (std::size_t c = 0; c < channels.size(); ++c) {
      channels[c].insert(channels[c].end(), pcm[c], pcm[c] + frames);
    }
  }
  // This also closes the file that `ov_fopen` opened.
  ov_clear(&file);
  return channels;
}

}  // namespace

// Returns 2 when no list path is given and 1 when a sound fails to decode. The first such failure
// ends the run, so later sounds are not listed. With a list path but no sounds, only the heading
// is written.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: murkholm-listening-list LIST OGG...\n");
    return 2;
  }
  try {
    std::ofstream list(argv[1]);
    list << "sound                       channels  seconds  peak dBFS  RMS dBFS  loudness LUFS\n";
    for (int i = 2; i < argc; ++i) {
      const std::vector<Mono> channels = decode(argv[i]);
      const murk::synth::Levels levels = murk::synth::measure(channels);
      char line[160];
      // A name over 28 characters is not shortened to its column but pushes the rest of its row to
      // the right.
      std::snprintf(line, sizeof line, "%-28s %8zu %8.2f %10.1f %9.1f %14.1f\n",
                    std::filesystem::path(argv[i]).filename().string().c_str(), channels.size(),
                    levels.seconds, levels.peak, levels.rms, levels.loudness);
      list << line;
    }
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "murkholm-listening-list: %s\n", fault.what());
    return 1;
  }
  return 0;
}
