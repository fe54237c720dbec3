/*
 * Moves the camera by swapping one small random offset for another at a fixed rate, weaker as the
 * timer runs down. shake() arms the timer, and step() must then run every frame. Both keep the
 * share now in the camera in _last_offset, which is subtracted before another is added.
 */
#include "effects/screen_shake.h"

#include <cassert>

namespace murk {

void ScreenShake::shake(double duration, double frequency, double amplitude) {
  assert(duration > 0.0 && frequency > 0.0 && "a shake needs a duration and a frequency above 0");
  _duration = duration;
  _timer = duration;
  _period_in_ms = 1.0 / frequency;
  _amplitude = amplitude;
  _previous_x = random_.randf_range(-1.0, 1.0);
  _previous_y = random_.randf_range(-1.0, 1.0);
  take_back_share();
}

void ScreenShake::step(double dt) {
  if (_timer == 0.0) return;
  _last_shook_timer += dt;
  // A long frame catches up: at 20 steps a second, 0.12 s holds two periods.
  while (_last_shook_timer >= _period_in_ms) {
    _last_shook_timer -= _period_in_ms;
    const double strength = settings_.motion() == Motion::REDUCED ? 0.0 : _amplitude;
    // With 0.125 s left of 0.5 s, a quarter of the strength remains.
    const double intensity = strength * (1.0 - (_duration - _timer) / _duration);
    const double new_x = random_.randf_range(-1.0, 1.0);
    const double new_y = random_.randf_range(-1.0, 1.0);
    // Each step blends the last draw toward the new one by the frame's share of a second.
    const Vec2 share{intensity * (_previous_x + dt * (new_x - _previous_x)),
                     intensity * (_previous_y + dt * (new_y - _previous_y))};
    _previous_x = new_x;
    _previous_y = new_y;
    camera_.offset = camera_.offset - _last_offset + share;
    _last_offset = share;
  }
  _timer -= dt;
  if (_timer <= 0.0) {
    _timer = 0.0;
    take_back_share();
  }
}

void ScreenShake::take_back_share() {
  camera_.offset = camera_.offset - _last_offset;
  _last_offset = {0.0, 0.0};
}

}  // namespace murk
