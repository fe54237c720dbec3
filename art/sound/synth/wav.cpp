/*
 * Writes a 44-byte header and then the samples, interleaved frame by frame. The frame count comes
 * from the first channel, so there must be at least one and the others must be no shorter.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "random.h"

namespace murk::synth {
namespace {

// Lowest byte first, as WAV requires, whatever the machine's own order. Higher bytes are dropped,
// so a sample of -2 is stored as FE FF.
void put(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFU));
}

}  // namespace

void write_wav(const std::string& path, const std::vector<Mono>& channels) {
  std::ofstream out(path, std::ios::binary);
  if (!out) throw std::runtime_error(path + ": cannot be written");
  const auto count = static_cast<std::uint32_t>(channels.size());
  const auto frames = static_cast<std::uint32_t>(channels[0].size());
  const std::uint32_t data_bytes = frames * count * 2;
  const auto rate = static_cast<std::uint32_t>(kSampleRate);
  out.write("RIFF", 4);
  // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for
  // the data chunk's heading.
  put(out, 36 + data_bytes, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, count, 2);
  put(out, rate, 4);
  put(out, rate * count * 2, 4);
  put(out, count * 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, data_bytes, 4);
  // Triangular dither from a fixed seed keeps quiet tails from turning to grit.
  Random dither(0x5EED);
  for (std::uint32_t i = 0; i < frames; ++i) {
    for (const Mono& channel : channels) {
      const double noise = dither.unit() - dither.unit();
      // The clamp follows the dither because a full-scale sample plus noise can round to 32768,
      // which would wrap to -32768 in 16 bits.
      const double scaled = std::clamp(std::round(channel[i] * 32767.0 + noise), -32768.0, 32767.0);
      put(out, static_cast<std::uint32_t>(static_cast<std::int32_t>(scaled)), 2);
    }
  }
  if (!out) throw std::runtime_error(path + ": writing failed");
}

}  // namespace murk::synth
