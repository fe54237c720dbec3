#pragma once
#include <cstdint>
#include <utility>
#include <string>
#include <vector>

#include "platform/scene/element.h"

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

// Emitters made from now on move as the first ones made in the process did: a screen built
// anew shows the same motion whatever was built before it.
void restart_particle_motion();

// A particle effect switched on and off by `set_emitting`. Each particle is a function of
// its number and its age: where it is born and how fast it goes come from a generator of the
// emitter's own, keyed by the number, so particles never take or change a draw of the
// game's rules, and nothing is worked out for a particle until it is drawn. Between
// drawings the emitter keeps only its stretches of emission and its bursts, on the clock of
// its tree: at rest, or keeping one steady stream, a frame changes nothing of it, so most
// emitters (the air of every region, the effects of every enemy, seen or not) are left out
// of the frame's walk until they are switched again.
class ParticleEmitter : public Element {
 public:
  ParticleEmitter(std::string_view name, ParticleLook look);

  // Whether a stream and a burst are sent is read as the emitter is switched and while its
  // particles change; the rest of the look, as they are drawn.
  ParticleLook look;
  bool emitting() const { return emitting_; }
  // Takes effect from the start of the next frame, or of this one if the frame's walk has
  // yet to come to the emitter. Turning a burst on again while it plays sends a new burst.
  void set_emitting(bool on);
  ParticleEmitter* as_emitter() override { return this; }
  void list_pictures(std::vector<std::string>& paths) const override;

 protected:
  void draw(Canvas& canvas, const Transform& global, Color tint) const override;
  void move_by_itself(double dt) override;

 private:
  // Nothing changes from frame to frame: no burst fades and every stream lasts.
  bool steady() const;
  void send_burst();
  // A stretch of steady emission: one particle every 1 / rate s from `start` on, the first
  // when the share of a particle owed from the stretch before comes to a whole one.
  struct Stream {
    double start;  // on the emitter's own clock
    double end;    // infinite while it runs
    double rate;
    double owed;
    std::uint64_t first;  // number of its first particle
  };
  // Particles sent at once, all of one age.
  struct Burst {
    double age;
    int count;
    std::uint64_t first;
  };
  void end_stream(double at);
  // The particle born `number`-th, at age 0.
  std::pair<Vec2, Vec2> birth(std::uint64_t number) const;
  void draw_particle(Canvas& canvas, const Transform& global, Color tint, std::uint64_t number,
                     double age) const;

  std::vector<Stream> streams_;
  std::vector<Burst> bursts_;
  std::uint64_t next_number_ = 0;
  double owed_ = 0.0;
  bool emitting_ = false;
  bool burst_sent_ = false;
  std::uint64_t seed_;
};

}  // namespace murk
