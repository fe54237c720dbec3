// murkholm-synth SCORE WAV [DEPFILE TARGET]
// Renders one sound from its score into a WAV file at its shipping level; with a depfile,
// also names the files the score read, so that the build remakes it when any of them changes.
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "levels.h"
#include "master.h"
#include "mixdown.h"
#include "score_reader.h"
#include "wav.h"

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

MasterSettings master_settings(const Score& score) {
  MasterSettings settings;
  if (score.kind == Kind::music) {
    settings.target = -18.0;
    settings.whole = true;
    settings.ceiling = -5.0;
  }
  settings.loop = score.loop;
  return settings;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr, "usage: murkholm-synth SCORE WAV [DEPFILE TARGET]\n");
    return 2;
  }
  try {
    const ReadScore read = read_score(argv[1]);
    std::vector<Mono> channels = channels_of(read.score, mix_down(read.score));
    if (!read.score.loop) trim_tail(channels);
    const double limited = master(channels, master_settings(read.score));
    write_wav(argv[2], channels);
    const Levels levels = measure(channels);
    std::printf("%s: %.2f s, peak %.1f dBFS, RMS %.1f dBFS, loudness %.1f dBFS, limited %.1f dB\n",
                argv[2], levels.seconds, levels.peak, levels.rms, levels.loudness, limited);
    if (argc == 5) {
      std::ofstream depfile(argv[3]);
      depfile << argv[4] << ":";
      for (const std::string& file : read.files) depfile << " " << file;
      depfile << "\n";
    }
  } catch (const std::exception& fault) {
    std::fprintf(stderr, "murkholm-synth: %s\n", fault.what());
    return 1;
  }
  return 0;
}
