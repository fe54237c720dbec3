/*
 * Counts frames until their times sum to a second, then publishes their average rate.
 */
#include "platform/time/frame_rate.h"

namespace murk {

void FrameRate::frame(double dt) {
  elapsed_ += dt;
  ++frames_;
  if (elapsed_ >= 1.0) {
    rate_ = frames_ / elapsed_;
    elapsed_ = 0.0;
    frames_ = 0;
  }
}

}  // namespace murk
