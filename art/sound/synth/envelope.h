#pragma once

namespace murk::synth {

// Attack rises along half a cosine (no corner to click); decay and release fall
// exponentially with the given time constants, the way struck and plucked things do.
struct EnvelopeShape {
  double attack = 0.005;
  double decay = 0.2;
  double sustain = 1.0;
  double release = 0.05;
};

class Envelope {
 public:
  // `gate` is how long the note is held before it is released.
  Envelope(EnvelopeShape shape, double gate);

  double at(double seconds) const;
  // The time at which the level has fallen 60 dB below its peak for good.
  double duration() const;

 private:
  double held(double seconds) const;

  EnvelopeShape shape_;
  double gate_;
};

}  // namespace murk::synth
