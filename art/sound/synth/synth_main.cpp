// murkholm-synth SCORE OGG SERIAL [DEPFILE TARGET]
// Renders one sound from its score at its shipping level and encodes it as Ogg Vorbis with
// the stream serial SERIAL; with a depfile, also names the files the score read, so that the
// build remakes it when any of them changes.
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels.h"
#include "master.h"
#include "mixdown.h"
#include "ogg_vorbis.h"
#include "score_reader.h"

namespace {

using namespace murk::synth;

std::vector<Mono> channels_of(const Score& score, Stereo mix) {
  if (score.kind == Kind::music) return {std::move(mix.left), std::move(mix.right)};
  Mono mono(mix.left.size());
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = 0.5F * (mix.left[i] + mix.right[i]);
  return {std::move(mono)};
}

// The silence after a one-shot sound's last audible sample is cut away.
void trim_tail(std::vector<Mono>& channels) {
  const double floor = gain_of_db(measure(channels).peak - 60.0);
  std::size_t end = 0;
  for (const Mono& channel : channels) {
    for (std::size_t i = channel.size(); i-- > end;) {
      if (static_cast<double>(std::fabs(channel[i])) > floor) {
        end = i + 1;
        break;
      }
    }
  }
  for (Mono& channel : channels) channel.resize(end);
}

// The music sits 7 LU under the effects, so that every blow and cry stands out of it.
MasterSettings master_settings(const Score& score) {
  MasterSettings settings;
  if (score.kind == Kind::music) {
    settings.target = -23.0;
    settings.ceiling = -5.0;
  }
  settings.loop = score.loop;
  return settings;
}

// The music at libvorbis's quality 3 rather than the effects' 4 (see the README for how it was
// chosen): a tenth smaller, its coding noise within 1.5 dB of quality 4's.
constexpr double kMusicQuality = 0.3;

Encoding encoding_of(const Score& score, const char* serial) {
  Encoding encoding;
  if (score.kind == Kind::music) encoding.quality = kMusicQuality;
  encoding.serial = std::stol(serial);
  encoding.loop = score.loop;
  return encoding;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 6) {
    std::fprintf(stderr, "usage: murkholm-synth SCORE OGG SERIAL [DEPFILE TARGET]\n");
    return 2;
  }
  try {
    const ReadScore read = read_score(argv[1]);
    std::vector<Mono> channels = channels_of(read.score, mix_down(read.score));
    if (!read.score.loop) trim_tail(channels);
    const double limited = master(channels, master_settings(read.score));
    write_ogg_vorbis(argv[2], channels, encoding_of(read.score, argv[3]));
    const Levels levels = measure(channels);
    std::printf("%s: %.2f s, peak %.1f dBFS, RMS %.1f dBFS, loudness %.1f LUFS, limited %.1f dB\n",
                argv[2], levels.seconds, levels.peak, levels.rms, levels.loudness, limited);
    if (argc == 6) {
      std::ofstream depfile(argv[4]);
      depfile << argv[5] << ":";
      for (const std::string& file : read.files) depfile << " " << file;
      depfile << "\n";
    }
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "murkholm-synth: %s\n", fault.what());
    return 1;
  }
  return 0;
}
