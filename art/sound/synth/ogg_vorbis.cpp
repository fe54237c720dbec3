#include "ogg_vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace murk::synth {
namespace {

// Eight of the longest blocks libvorbis uses at 44.1 kHz. The file may start anywhere from
// three quarters of it before the loop's start to three quarters after (24576 samples to
// choose from), and the blocks that make its first and last samples still lie wholly inside
// what the encoder was given.
constexpr std::size_t kLoopContext = 16384;

struct Packet {
  std::vector<unsigned char> bytes;
  ogg_int64_t granule = 0;  // the sample after the last one this packet completes
  long samples = 0;         // how many samples decoding it completes
};

// The libvorbis encoder's state, released however the encoding ends.
class VorbisEncoder {
 public:
  VorbisEncoder(int channels, double quality) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, static_cast<long>(kSampleRate),
                               static_cast<float>(quality)) != 0) {
      vorbis_info_clear(&info_);
      throw std::runtime_error("libvorbis refuses this encoding");
    }
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
  }
  VorbisEncoder(const VorbisEncoder&) = delete;
  VorbisEncoder& operator=(const VorbisEncoder&) = delete;
  ~VorbisEncoder() {
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
  }

  std::vector<Packet> headers() {
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
    return {copy(identification, 0), copy(comments, 0), copy(codebooks, 0)};
  }

  // The audio packets of the whole of `input`, each with the samples it completes.
  std::vector<Packet> audio(const std::vector<Mono>& input) {
    std::vector<Packet> packets;
    const std::size_t length = input[0].size();
    constexpr std::size_t kChunk = 4096;
    long previous_block = -1;
    const auto drain = [&] {
      while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
        vorbis_analysis(&block_, nullptr);
        vorbis_bitrate_addblock(&block_);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
          const long block = vorbis_packet_blocksize(&info_, &packet);
          packets.push_back(copy(packet, previous_block < 0 ? 0 : (previous_block + block) / 4));
          previous_block = block;
        }
      }
    };
    for (std::size_t from = 0; from < length; from += kChunk) {
      const std::size_t count = std::min(kChunk, length - from);
      float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
      for (std::size_t c = 0; c < input.size(); ++c) {
        std::copy(input[c].begin() + static_cast<std::ptrdiff_t>(from),
                  input[c].begin() + static_cast<std::ptrdiff_t>(from + count), buffer[c]);
      }
      vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
      drain();
    }
    vorbis_analysis_wrote(&dsp_, 0);
    drain();
    return packets;
  }

 private:
  static Packet copy(const ogg_packet& packet, long samples) {
    return {std::vector<unsigned char>(packet.packet, packet.packet + packet.bytes),
            packet.granulepos, samples};
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
};

ogg_packet packet_of(const Packet& packet, ogg_int64_t number) {
  ogg_packet out{};
  out.packet = const_cast<unsigned char*>(packet.bytes.data());
  out.bytes = static_cast<long>(packet.bytes.size());
  out.b_o_s = number == 0 ? 1 : 0;
  out.granulepos = -1;
  out.packetno = number;
  return out;
}

// The packets decoded again, as a player decoding the whole stream would hear them: the first
// sample is the input's first. The decoder reads its set-up from the headers, as any player
// does.
std::vector<Mono> decode(const std::vector<Packet>& headers, const std::vector<Packet>& audio) {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_info_init(&info);
  vorbis_comment_init(&comment);
  ogg_int64_t number = 0;
  for (const Packet& header : headers) {
    ogg_packet packet = packet_of(header, number++);
    if (vorbis_synthesis_headerin(&info, &comment, &packet) != 0) {
      vorbis_comment_clear(&comment);
      vorbis_info_clear(&info);
      throw std::runtime_error("the encoder's headers do not decode");
    }
  }
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  vorbis_synthesis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  std::vector<Mono> decoded(static_cast<std::size_t>(info.channels));
  for (const Packet& audio_packet : audio) {
    ogg_packet packet = packet_of(audio_packet, number++);
    if (vorbis_synthesis(&block, &packet) == 0) vorbis_synthesis_blockin(&dsp, &block);
    float** pcm = nullptr;
    int count = 0;
    while ((count = vorbis_synthesis_pcmout(&dsp, &pcm)) > 0) {
      for (std::size_t c = 0; c < decoded.size(); ++c) {
        decoded[c].insert(decoded[c].end(), pcm[c], pcm[c] + count);
      }
      vorbis_synthesis_read(&dsp, count);
    }
  }
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return decoded;
}

// Writes the headers and then the audio packets into an Ogg stream, each page as it fills.
class OggWriter {
 public:
  OggWriter(const std::string& path, long serial)
      : file_(std::fopen(path.c_str(), "wb"), &std::fclose), path_(path) {
    if (!file_) throw std::runtime_error(path + ": cannot be written");
    ogg_stream_init(&stream_, static_cast<int>(serial));
  }
  OggWriter(const OggWriter&) = delete;
  OggWriter& operator=(const OggWriter&) = delete;
  ~OggWriter() { ogg_stream_clear(&stream_); }

  // The audio begins on a page of its own, as Vorbis requires.
  void headers(const std::vector<Packet>& headers) {
    for (const Packet& header : headers) put(header, header.granule, false);
    flush();
  }

  void put(const Packet& packet, ogg_int64_t granule, bool last) {
    ogg_packet out = packet_of(packet, number_++);
    out.e_o_s = last ? 1 : 0;
    out.granulepos = granule;
    ogg_stream_packetin(&stream_, &out);
    ogg_page page;
    while (ogg_stream_pageout(&stream_, &page) != 0) write(page);
  }

  void flush() {
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) write(page);
  }

  void close() {
    flush();
    if (std::fclose(file_.release()) != 0) throw std::runtime_error(path_ + ": cannot be written");
  }

 private:
  void write(const ogg_page& page) {
    if (std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file_.get()) !=
            static_cast<std::size_t>(page.header_len) ||
        std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file_.get()) !=
            static_cast<std::size_t>(page.body_len)) {
      throw std::runtime_error(path_ + ": cannot be written");
    }
  }

  std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
  std::string path_;
  ogg_stream_state stream_{};
  ogg_int64_t number_ = 0;
};

// The loop with its own end before it and its own start after it.
std::vector<Mono> wrapped(const std::vector<Mono>& loop) {
  std::vector<Mono> input;
  for (const Mono& channel : loop) {
    if (channel.size() <= kLoopContext) throw std::runtime_error("a loop this short cannot wrap");
    Mono& padded = input.emplace_back();
    padded.reserve(channel.size() + 2 * kLoopContext);
    padded.insert(padded.end(), channel.end() - kLoopContext, channel.end());
    padded.insert(padded.end(), channel.begin(), channel.end());
    padded.insert(padded.end(), channel.begin(), channel.begin() + kLoopContext);
  }
  return input;
}

// Where the file should start in the encoded input, within 0.28 s of the loop's own start:
// the point at which the decoded sound, run on from the file's end, meets the decoded sound at
// the file's start most nearly (the few samples on either side of the wrap against
// those the other end decoded there), in every channel. The coding error near the two ends is
// the same size but not the same error, so this is where the wrap leaves no step.
std::size_t seamless_start(const std::vector<Mono>& decoded, std::size_t period) {
  constexpr std::size_t kAcross = 4;
  std::size_t best = kLoopContext;
  double least = -1.0;
  for (std::size_t start = kLoopContext / 4; start <= kLoopContext * 7 / 4; ++start) {
    double mismatch = 0.0;
    for (const Mono& channel : decoded) {
      double apart = 0.0;
      for (std::size_t i = start - kAcross; i < start + kAcross; ++i) {
        apart += std::fabs(channel[i] - channel[i + period]);
      }
      mismatch = std::max(mismatch, apart);
    }
    if (least < 0.0 || mismatch < least) {
      least = mismatch;
      best = start;
    }
  }
  return best;
}

void write_loop(OggWriter& writer, const std::vector<Packet>& packets, std::size_t from,
                std::size_t period) {
  const auto start = static_cast<ogg_int64_t>(from);
  const auto end = start + static_cast<ogg_int64_t>(period);
  // The first packet kept only primes the decoder; the second completes the file's first
  // sample, and the samples before it that it completes too are trimmed by its granule
  // position, which counts from the file's start. Both share the first audio page, so that
  // the decoder still holds all those samples when it reads the position.
  std::size_t first = 1;
  while (first < packets.size() && packets[first].granule <= start) ++first;
  std::size_t last = first;
  while (last < packets.size() && packets[last].granule < end) ++last;
  if (last >= packets.size()) throw std::runtime_error("the encoder lost the loop's end");
  for (std::size_t i = first; i <= last; ++i) {
    if (packets[i].granule - packets[i - 1].granule != packets[i].samples) {
      throw std::runtime_error("the encoder's granule positions do not follow its blocks");
    }
  }
  writer.put(packets[first - 1], -1, false);
  writer.put(packets[first], packets[first].granule - start, first == last);
  writer.flush();
  for (std::size_t i = first + 1; i <= last; ++i) {
    writer.put(packets[i], i == last ? end - start : packets[i].granule - start, i == last);
  }
}

}  // namespace

void write_ogg_vorbis(const std::string& path, const std::vector<Mono>& channels,
                      const Encoding& encoding) {
  if (channels.empty() || channels[0].empty()) throw std::runtime_error("no sound to encode");
  VorbisEncoder encoder(static_cast<int>(channels.size()), encoding.quality);
  OggWriter writer(path, encoding.serial);
  const std::vector<Packet> headers = encoder.headers();
  writer.headers(headers);
  if (encoding.loop) {
    const std::size_t period = channels[0].size();
    const std::vector<Packet> packets = encoder.audio(wrapped(channels));
    write_loop(writer, packets, seamless_start(decode(headers, packets), period), period);
  } else {
    const std::vector<Packet> packets = encoder.audio(channels);
    for (std::size_t i = 0; i < packets.size(); ++i) {
      writer.put(packets[i], packets[i].granule, i + 1 == packets.size());
    }
  }
  writer.close();
}

}  // namespace murk::synth
