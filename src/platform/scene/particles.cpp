/*
 * Works particles out on demand from a seed, a number and an age instead of storing them.
 * Switching only sets flags and wakes the emitter; the next move_by_itself opens or ends a stream
 * or sends a burst, drops what has faded, and rests once nothing would change. Drawing derives
 * from the tree's clock which numbers of a stream are alive, while a burst carries its own age.
 * Both take numbers from one running count, so a stream must be ended, which settles that count,
 * before anything new starts.
 */
#include "platform/scene/particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace murk {

namespace {
// Each emitter moves differently, yet every screen built repeats the same motion.
std::uint64_t next_seed = 1;
std::uint64_t next_motion_seed() { return next_seed++; }

// A well-mixed 64-bit number for each input (splitmix64's finaliser).
std::uint64_t mixed(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The `which`-th of a particle's uniform numbers from 0 to 1.
double unit(std::uint64_t seed, std::uint64_t number, std::uint64_t which) {
  // Each particle has four inputs, so `which` must stay within 0 to 3: particle 5 uses 20 to 23
  // and particle 6 starts at 24.
  const std::uint64_t bits = mixed(seed * 0x100000001b3ULL ^ mixed(number * 4 + which));
  // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
  return static_cast<double>(bits >> 11) * 0x1.0p-53;
}

// The ends may come in either order: -20 and -40 with t at 0.25 give -40 + 20 * 0.25 = -35.
double between(double a, double b, double t) { return std::min(a, b) + std::abs(b - a) * t; }

constexpr double NEVER = std::numeric_limits<double>::infinity();
}  // namespace

void restart_particle_motion() { next_seed = 1; }

ParticleEmitter::ParticleEmitter(std::string_view name, ParticleLook particle_look)
    : Element(name), look(std::move(particle_look)), seed_(next_motion_seed()) {
  moves_by_itself();
  set_resting(true);
}

void ParticleEmitter::set_emitting(bool on) {
  emitting_ = on;
  burst_sent_ = false;
  set_resting(false);
}

std::pair<Vec2, Vec2> ParticleEmitter::birth(std::uint64_t number) const {
  const Rect& area = look.area;
  return {{area.x + area.w * unit(seed_, number, 0), area.y + area.h * unit(seed_, number, 1)},
          {between(look.velocity_min.x, look.velocity_max.x, unit(seed_, number, 2)),
           between(look.velocity_min.y, look.velocity_max.y, unit(seed_, number, 3))}};
}

void ParticleEmitter::end_stream(double at) {
  if (streams_.empty() || streams_.back().end != NEVER) return;
  Stream& stream = streams_.back();
  stream.end = at;
  // At rate 10 with 0.3 owed, 0.25 s make 2.8 due: two are born and 0.8 is carried over, so at
  // that rate the next stream's first particle comes after 0.02 s.
  const double due = (stream.end - stream.start) * stream.rate + stream.owed;
  const double born = std::floor(due);
  next_number_ = stream.first + static_cast<std::uint64_t>(born);
  owed_ = due - born;
}

bool ParticleEmitter::steady() const {
  return bursts_.empty() && (emitting_ ? look.burst == 0 && streams_.size() == 1 &&
                                             streams_.front().end == NEVER
                                       : streams_.empty());
}

void ParticleEmitter::move_by_itself(double dt) {
  const double frame_start = tree_time();
  // A change of `emitting` between frames takes effect from the start of the next frame.
  if (!emitting_ || look.burst > 0) end_stream(frame_start);
  if (emitting_ && look.burst == 0 && (streams_.empty() || streams_.back().end != NEVER) &&
      look.rate > 0.0) {
    streams_.push_back({frame_start, NEVER, look.rate, owed_, next_number_});
  }
  const double now = frame_start + dt;
  // An ended stream stays until its latest possible particle has faded; a running one has an
  // infinite end and is kept.
  std::erase_if(streams_, [this, now](const Stream& s) { return s.end + look.lifetime <= now; });
  // Ageing and dropping come before sending, so a new burst starts at age 0 and send_burst notices
  // in the same frame that the last one has faded.
  for (Burst& burst : bursts_) burst.age += dt;
  std::erase_if(bursts_, [this](const Burst& b) { return b.age >= look.lifetime; });
  if (!emitting_) {
    burst_sent_ = false;
  } else if (look.burst > 0) {
    send_burst();
  }
  set_resting(steady());
}

void ParticleEmitter::send_burst() {
  // Like a one-shot effect: it counts as emitting until the whole burst has faded.
  if (!burst_sent_) {
    bursts_.push_back({0.0, look.burst, next_number_});
    next_number_ += static_cast<std::uint64_t>(look.burst);
    burst_sent_ = true;
  } else if (bursts_.empty()) {
    emitting_ = false;
    burst_sent_ = false;
  }
}

void ParticleEmitter::list_pictures(std::vector<std::string>& paths) const {
  if (!look.picture.empty()) paths.push_back(look.picture);
}

void ParticleEmitter::draw_particle(Canvas& canvas, const Transform& global, Color tint,
                                    std::uint64_t number, double age) const {
  const auto [start, velocity] = birth(number);
  const Vec2 at{start.x + velocity.x * age + look.gravity.x * age * age / 2,
                start.y + velocity.y * age + look.gravity.y * age * age / 2};
  const double life = age / look.lifetime;
  const double side = look.size_start + (look.size_end - look.size_start) * life;
  const double fade_in = look.fade_in > 0.0 ? std::min(1.0, life / look.fade_in) : 1.0;
  Color c = look.tint * tint;
  // With a fade_in of 0.2, at life 0.1, the alpha is scaled by 0.5 * 0.9 = 0.45.
  c.a *= fade_in * (1.0 - life);
  canvas.draw_image(look.picture, global.apply(Rect{at.x - side / 2, at.y - side / 2, side, side}),
                    c, NineSlice{});
}

void ParticleEmitter::draw(Canvas& canvas, const Transform& global, Color tint) const {
  if (look.picture.empty()) return;
  const double now = tree_time();
  for (const Stream& stream : streams_) {
    // Particle n of a stream is born at start + (n + 1 - owed) / rate.
    const double last = std::min(stream.end, now);
    const double newest = std::floor((last - stream.start) * stream.rate + stream.owed) - 1;
    // With rate 10, lifetime 2, nothing owed and 3 s since the start, particles 10 to 29 are
    // drawn, aged 1.9 down to 0.
    const double oldest =
        std::max(0.0, std::floor((now - look.lifetime - stream.start) * stream.rate + stream.owed));
    for (double n = oldest; n <= newest; ++n) {
      const double age = now - (stream.start + (n + 1 - stream.owed) / stream.rate);
      // Rounding in the bounds above can let in a particle just outside its life.
      if (age < 0.0 || age >= look.lifetime) continue;
      draw_particle(canvas, global, tint, stream.first + static_cast<std::uint64_t>(n), age);
    }
  }
  for (const Burst& burst : bursts_) {
    for (int i = 0; i < burst.count; ++i) {
      draw_particle(canvas, global, tint, burst.first + static_cast<std::uint64_t>(i), burst.age);
    }
  }
}

}  // namespace murk
