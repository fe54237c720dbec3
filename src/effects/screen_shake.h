#pragma once
#include "platform/random.h"
#include "platform/scene/viewport.h"
#include "platform/settings.h"

namespace murk {

// The camera through which the room stage is seen, shaken in small random jumps whose
// strength falls to nothing over the length of a shake. It adds and takes back only its own
// share of the camera offset, so any other displacement survives a shake. With reduced
// motion a shake runs its course and makes its draws as ever, but its share stays nothing.
class ScreenShake {
 public:
  ScreenShake(Camera& camera, Random& random, const Settings& settings)
      : camera_(camera), random_(random), settings_(settings) {}

  // Starts a shake of `duration` seconds, `frequency` steps a second, `amplitude` pixels
  // strong at first. Duration and frequency must be above 0.
  void shake(double duration, double frequency, double amplitude);
  // The per-frame step, with the frame's time step.
  void step(double dt);
  bool shaking() const { return _timer > 0.0; }

  double _duration = 0.0;
  double _period_in_ms = 0.0;  // holds seconds: 1 / frequency
  double _amplitude = 0.0;
  double _timer = 0.0;
  double _last_shook_timer = 0.0;
  double _previous_x = 0.0;
  double _previous_y = 0.0;
  Vec2 _last_offset;

 private:
  void take_back_share();

  Camera& camera_;
  Random& random_;
  const Settings& settings_;
};

}  // namespace murk
