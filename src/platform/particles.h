#pragma once
#include <random>
#include <string>
#include <vector>

#include "platform/element.h"

namespace murk {

// How an emitter's particles look and move. Positions are relative to the emitter.
struct ParticleLook {
  std::string picture;
  Rect area{0, 0, 0, 0};     // where particles are born
  double rate = 10.0;        // particles per second while emitting
  double lifetime = 2.0;     // seconds
  Vec2 velocity_min{0, -20};
  Vec2 velocity_max{0, -40};
  Vec2 gravity{0, 0};
  double size_start = 16.0;
  double size_end = 16.0;
  Color tint = WHITE;
  double fade_in = 0.2;      // fraction of the life spent fading in
  int burst = 0;             // above 0: emitting sends this many at once and ends with them
};

// A particle effect switched on and off by `emitting`. Its motion uses a generator of its
// own, so particles never take or change a draw of the game's rules.
class ParticleEmitter : public Element {
 public:
  ParticleEmitter(std::string name, ParticleLook look);

  ParticleLook look;
  bool emitting = false;
  // Turning a burst on again while it plays sends a new burst.
  void set_emitting(bool on) {
    emitting = on;
    burst_sent_ = false;
  }
  std::size_t alive() const { return particles_.size(); }
  void list_pictures(std::vector<std::string>& paths) const override;

 protected:
  void update(double dt) override;
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    double age;
  };
  void spawn();
  double uniform(double lo, double hi);

  std::vector<Particle> particles_;
  double owed_ = 0.0;
  bool burst_sent_ = false;
  std::minstd_rand motion_;
};

}  // namespace murk
