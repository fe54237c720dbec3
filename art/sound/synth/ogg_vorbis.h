#pragma once
#include <string>
#include <vector>

#include "audio.h"

namespace murk::synth {

struct Encoding {
  double quality = 0.4;  // libvorbis's scale: 0.4 is oggenc's -q 4
  long serial = 0;       // the Ogg stream's serial: a fixed one, so that builds repeat
  bool loop = false;
};

// Encodes the channels as Ogg Vorbis into `path`. Throws when it cannot.
//
// A loop is encoded as the game hears it, running on into itself: the encoder is given the
// loop's end before its start and its start after its end, so that the blocks at both ends
// are coded against the sound that really surrounds them and not against silence or a guess.
// The stream then keeps only the packets that cover one period, and its granule positions
// trim the few samples of context left at either end (as Vorbis provides for streams cut out
// of a longer one), so the file decodes to exactly one period. That period starts within
// 0.28 s of the loop's own start, wherever the decoded end runs on into the decoded
// start without a step, so the wrap is as clean as any other point of the loop.
void write_ogg_vorbis(const std::string& path, const std::vector<Mono>& channels,
                      const Encoding& encoding);

}  // namespace murk::synth
