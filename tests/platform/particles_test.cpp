// Particles: a steady stream and a burst as they are drawn, the same wherever the frames
// fall and wherever the emitter sits in its tree, the burst that counts as emitting until it
// has faded, and each screen built moving its particles as the first one did.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/drawing/canvas.h"
#include "platform/headless/queued_random.h"
#include "platform/headless/recording_audio.h"
#include "platform/scene/particles.h"
#include "platform/screen_host.h"

namespace murk {
namespace {

// The middles and opacities of the particles drawn.
class RecordingCanvas final : public Canvas {
 public:
  void draw_image(const std::string&, Rect dst, Color tint, NineSlice) override {
    drawn.push_back({dst.x + dst.w / 2, dst.y + dst.h / 2});
    opacities.push_back(tint.a);
  }
  void draw_text(const std::string&, const TextStyle&, Rect, double, Color) override {}
  void fill_rect(Rect, Color) override {}
  void push_clip(Rect) override {}
  void pop_clip() override {}
  std::vector<Vec2> drawn;
  std::vector<double> opacities;
};

ParticleLook stream_look() {
  return {.picture = "dust.webp", .area = {0, 0, 100, 50}, .rate = 10, .lifetime = 2,
          .velocity_min = {-10, 20}, .velocity_max = {10, 40}, .gravity = {0, 100}};
}

std::vector<Vec2> drawn(const ParticleEmitter& emitter) {
  RecordingCanvas canvas;
  emitter.draw_tree(canvas, Transform{}, WHITE);
  return canvas.drawn;
}

void run(Element& root, double seconds, double dt) {
  for (double left = seconds; left > 1e-9; left -= dt) root.tick(std::min(dt, left));
}

TEST(Particles, AStreamBornAtItsRateLivesItsLifetime) {
  ParticleEmitter emitter("Dust", stream_look());
  emitter.set_emitting(true);
  run(emitter, 1.05, 1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 10u);
  run(emitter, 5.0, 1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 20u) << "ten a second, each for two seconds";
  // Born in the area, drifting at most 20 across and falling at most 80 + 200 in two seconds.
  for (Vec2 at : drawn(emitter)) {
    EXPECT_TRUE(at.x >= -20 && at.x <= 120 && at.y >= 0 && at.y <= 330) << at.x << ", " << at.y;
  }
  emitter.set_emitting(false);
  run(emitter, 1.0, 1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 10u);
  run(emitter, 1.0, 1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 0u);
}

TEST(Particles, AreBornAtTheirOwnMomentsWhateverTheFrames) {
  for (double dt : {1.0 / 60.0, 0.775}) {
    ParticleEmitter emitter("Dust", stream_look());
    emitter.set_emitting(true);
    run(emitter, 1.55, dt);
    RecordingCanvas canvas;
    emitter.draw_tree(canvas, Transform{}, WHITE);
    ASSERT_EQ(canvas.drawn.size(), 15u) << dt;
    // Each is of its own age, so each has its own opacity: none were born together at the
    // end of a long frame.
    std::vector<double> opacities = canvas.opacities;
    std::sort(opacities.begin(), opacities.end());
    EXPECT_EQ(std::adjacent_find(opacities.begin(), opacities.end()), opacities.end()) << dt;
    EXPECT_GT(opacities.front(), 0.0) << "the youngest is 0.05 s old";
  }
}

TEST(Particles, DeepInATreeMoveAsOnTheirOwnHoweverLongTheyRested) {
  restart_particle_motion();
  ParticleEmitter alone("Dust", stream_look());
  alone.set_emitting(true);
  run(alone, 1.05, 1.0 / 60.0);
  const std::vector<Vec2> expected = drawn(alone);
  ASSERT_EQ(expected.size(), 10u);
  for (double rest : {0.0, 3.0}) {
    restart_particle_motion();
    Element root("Stage");
    auto& nested = root.add<Element>("Layer").add<ParticleEmitter>("Dust", stream_look());
    run(root, rest, 1.0 / 60.0);
    nested.set_emitting(true);
    run(root, 1.05, 1.0 / 60.0);
    const std::vector<Vec2> got = drawn(nested);
    ASSERT_EQ(got.size(), expected.size()) << rest;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].x, expected[i].x, 1e-6) << rest;
      EXPECT_NEAR(got[i].y, expected[i].y, 1e-6) << rest;
    }
  }
}

TEST(Particles, ABurstCountsAsEmittingUntilItHasFaded) {
  ParticleLook look = stream_look();
  look.burst = 30;
  look.lifetime = 0.35;
  ParticleEmitter emitter("Blood", look);
  emitter.set_emitting(true);
  emitter.tick(1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 30u);
  run(emitter, 0.3, 1.0 / 60.0);
  EXPECT_TRUE(emitter.emitting());
  emitter.set_emitting(true);
  emitter.tick(1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 60u) << "a second burst while the first fades";
  run(emitter, 0.1, 1.0 / 60.0);
  EXPECT_EQ(drawn(emitter).size(), 30u);
  EXPECT_TRUE(emitter.emitting());
  run(emitter, 0.3, 1.0 / 60.0);
  EXPECT_FALSE(emitter.emitting()) << "both bursts have faded";
  EXPECT_EQ(drawn(emitter).size(), 0u);
}

// A screen of one stream of dust.
class DustScreen final : public Screen {
 public:
  DustScreen() : root_("Main") {
    root_.add<ParticleEmitter>("Dust", stream_look()).set_emitting(true);
  }
  Element& root() override { return root_; }
  World& world() override { return world_; }

 private:
  Element root_;
  World world_;
};

TEST(Particles, EveryScreenBuiltMovesAsTheFirstDid) {
  RecordingAudio audio;
  QueuedRandom random;
  ScreenHost host(audio, random, [](Services&) { return std::make_unique<DustScreen>(); });
  const auto one_second = [&host] {
    for (int frame = 0; frame < 60; ++frame) host.frame(1.0 / 60.0);
    return drawn(static_cast<const ParticleEmitter&>(host.screen().root().at("Dust")));
  };
  const std::vector<Vec2> first = one_second();
  // Emitters made between the builds, as another screen of the process would make them.
  ParticleEmitter other("Dust", stream_look());
  other.set_emitting(true);
  run(other, 1.0, 1.0 / 60.0);
  ASSERT_NE(drawn(other), first) << "another emitter moves otherwise";
  host.request_rebuild();
  host.apply_rebuild();
  EXPECT_EQ(one_second(), first);
}

}  // namespace
}  // namespace murk
