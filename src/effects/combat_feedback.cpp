/*
 * Starts the short animations of a fight on the world's animator: a sideways jolt, a swelling
 * flash label and a rising damage number. The functions set up the element, hand over the steps
 * and return at once, so the elements must outlive their animations.
 */
#include "effects/combat_feedback.h"

#include <array>
#include <string>
#include <tuple>

#include "platform/time/animator.h"

namespace murk {

namespace {
struct JoltMove {
  double offset;
  double seconds;
};
constexpr std::array<JoltMove, 4> JOLT{{{10, 0.05}, {-30, 0.1}, {25, 0.05}, {-5, 0.05}}};

constexpr double FLASH_SECONDS = 0.7;
constexpr double FLASH_SCALE = 4.0;
constexpr double FLASH_DRIFT = 40.0;

constexpr double NUMBER_START_Y = 128.0;
constexpr double NUMBER_RISE = 120.0;
constexpr double NUMBER_SECONDS = 2.0;
}  // namespace

void show_damage(World& world, Element& element, Motion motion) {
  const double x0 = element.position.x;
  // Zero makes every target `x0`, so with reduced motion the steps run for the same time without
  // moving the element.
  const double reach = motion == Motion::REDUCED ? 0.0 : 1.0;
  auto jolt = [&element, x0, reach](const JoltMove& move) {
    return Step::to(element, Property::X, x0 + reach * move.offset, move.seconds, Ease::CUBIC);
  };
  world.animator.start(
      std::apply([&jolt](const auto&... moves) { return Step::sequence(jolt(moves)...); }, JOLT));
}

void scale_label(World& world, Label& label, Vec2 rest, Motion motion) {
  // An earlier flash leaves the label enlarged, shifted and transparent, so all of that is reset
  // first.
  label.scale = {1.0, 1.0};
  label.position = rest;
  label.set_opacity(1.0);
  label.show();
  const bool swells = motion == Motion::FULL;
  const double scale = swells ? FLASH_SCALE : 1.0;
  const double drift = swells ? FLASH_DRIFT : 0.0;
  world.animator.start(Step::parallel(
      Step::scale_to(label, {scale, scale}, FLASH_SECONDS, Ease::CUBIC),
      Step::move_to(label, rest - Vec2{drift, drift}, FLASH_SECONDS, Ease::CUBIC),
      Step::to(label, Property::OPACITY, 0.0, FLASH_SECONDS, Ease::CUBIC)));
}

void show_damage_number(World& world, Label& number, int damage) {
  number.position.y = NUMBER_START_Y;
  number.text = std::to_string(damage);
  number.set_opacity(1.0);
  number.show();
  // The number climbs from 128 to 8 while fading, and ends transparent but not hidden.
  world.animator.start(Step::parallel(
      Step::to(number, Property::Y, NUMBER_START_Y - NUMBER_RISE, NUMBER_SECONDS, Ease::QUINTIC),
      Step::to(number, Property::OPACITY, 0.0, NUMBER_SECONDS, Ease::QUINTIC)));
}

}  // namespace murk
