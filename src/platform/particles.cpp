/*
 * Moves and draws a cloud of short-lived pictures. Each update ages and moves the living
 * particles, drops those past their lifetime, and only then adds new ones, either steadily by rate
 * or all at once as a burst. Drawing derives size and opacity from a particle's age alone, so a
 * particle stores nothing but its motion and age.
 */
#include "platform/particles.h"

#include <algorithm>

namespace murk {

namespace {
// Each emitter moves differently, yet every run of the game repeats the same motion.
unsigned next_motion_seed() {
  // Starts at 1 because minstd_rand turns a seed of 0 into 1, which would make the first two
  // emitters move alike. Seeds follow the order in which emitters are built.
  static unsigned seed = 1;
  return seed++;
}
}  // namespace

ParticleEmitter::ParticleEmitter(std::string name, ParticleLook particle_look)
    : Element(std::move(name)), look(std::move(particle_look)), motion_(next_motion_seed()) {
  moves_by_itself();
}

double ParticleEmitter::uniform(double lo, double hi) {
  // The bounds may come in either order, as the default velocities do with -20 and -40, but the
  // distribution needs the lower one first.
  return std::uniform_real_distribution<double>(std::min(lo, hi), std::max(lo, hi))(motion_);
}

void ParticleEmitter::spawn() {
  particles_.push_back({{uniform(look.area.x, look.area.x + look.area.w),
                         uniform(look.area.y, look.area.y + look.area.h)},
                        {uniform(look.velocity_min.x, look.velocity_max.x),
                         uniform(look.velocity_min.y, look.velocity_max.y)},
                        0.0});
}

void ParticleEmitter::update(double dt) {
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = p.velocity + Vec2{look.gravity.x * dt, look.gravity.y * dt};
    p.position = p.position + Vec2{p.velocity.x * dt, p.velocity.y * dt};
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= look.lifetime; });
  if (!emitting) {
    burst_sent_ = false;
    return;
  }
  if (look.burst > 0) {
    // Like a one-shot effect: it counts as emitting until the whole burst has faded.
    if (!burst_sent_) {
      for (int i = 0; i < look.burst; ++i) spawn();
      burst_sent_ = true;
    } else if (particles_.empty()) {
      emitting = false;
      burst_sent_ = false;
    }
    return;
  }
  // The fraction left over carries to later updates. At rate 10 and a dt of 0.016 each update owes
  // 0.16, so the seventh reaches 1.12, spawns one particle and keeps 0.12.
  owed_ += look.rate * dt;
  for (; owed_ >= 1.0; owed_ -= 1.0) spawn();
}

void ParticleEmitter::list_pictures(std::vector<std::string>& paths) const {
  if (!look.picture.empty()) paths.push_back(look.picture);
}

void ParticleEmitter::draw(Canvas& canvas, const Transform& global, Color tint) const {
  if (look.picture.empty()) return;
  for (const Particle& p : particles_) {
    const double life = p.age / look.lifetime;
    const double side = look.size_start + (look.size_end - look.size_start) * life;
    const double fade_in = look.fade_in > 0.0 ? std::min(1.0, life / look.fade_in) : 1.0;
    Color c = look.tint * tint;
    // The two fades multiply: with fade_in 0.2, a particle at a tenth of its life has 0.5 * 0.9 =
    // 0.45 of its opacity.
    c.a *= fade_in * (1.0 - life);
    canvas.draw_image(look.picture,
                      global.apply(Rect{p.position.x - side / 2, p.position.y - side / 2, side, side}),
                      c, NineSlice{});
  }
}

}  // namespace murk
