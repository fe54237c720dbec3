#pragma once

namespace murk {

// The measured frame rate: frames per second over the last whole second of frames.
class FrameRate {
 public:
  void frame(double dt);
  double per_second() const { return rate_; }

 private:
  double rate_ = 0.0;
  double elapsed_ = 0.0;
  int frames_ = 0;
};

}  // namespace murk
