/*
 * Fades elements in and out and flies the banner, by setting an element's start values and handing
 * the movement to the world's animator. fade_in returns at once, while fade_out and animate_label
 * are coroutines that wait for the end so that they can hide the element. Both fades and the
 * banner set color and show the element first, so they don't depend on how it was left.
 */
#include "effects/transitions.h"

#include <cstdint>

#include "core/tables.h"
#include "platform/time/animator.h"

namespace murk {

namespace {
constexpr double FADE_SECONDS = 1.0;
constexpr double BANNER_UP_START = 752;
constexpr double BANNER_DOWN_START = 376;
constexpr double BANNER_TRAVEL = 200;
constexpr double BANNER_MOVE_SECONDS = 0.5;
constexpr double BANNER_STEP_SECONDS = 1.0;
constexpr Ease BANNER_EASE = Ease::QUARTIC;
static_assert(3 * BANNER_STEP_SECONDS == BANNER_SECONDS, "in, a pause and out, a step each");

}  // namespace

void fade_in(World& world, Element& element) {
  element.color = Color{1, 1, 1, 0};
  element.show();
  world.animator.start(Step::to(element, Property::OPACITY, 1.0, FADE_SECONDS, Ease::CUBIC));
}

Task fade_out(World& world, Element& element) {
  element.color = WHITE;
  element.show();
  // Read after show(), so that this fade's own showing cannot pass for a later one and cancel the
  // hide.
  const std::uint64_t shown = element.times_shown();
  world.animator.start(Step::to(element, Property::OPACITY, 0.0, FADE_SECONDS, Ease::CUBIC));
  co_await world.clock.seconds(FADE_SECONDS);
  // Shown again meanwhile (a fade-in, say): the element is wanted, and the hide is stale.
  if (element.times_shown() == shown) element.hide();
}

void play_audio(Audio& audio, std::string_view name) {
  audio.play_one_shot_in(SOUND_FOLDER, name);
}

Task animate_label(World& world, Element& label, int direction) {
  const bool up = direction == GlobalState::UP;
  const Vec2 start{label.position.x, up ? BANNER_UP_START : BANNER_DOWN_START};
  // Up is toward smaller y: a rise goes through 752, 552 and 352, a sinking through 376, 576 and
  // 776.
  const double travel = up ? -BANNER_TRAVEL : BANNER_TRAVEL;
  label.position = start;
  label.color = Color{1, 1, 1, 0};
  label.show();
  // The way in, the pause and the way out.
  co_await world.animator.start(Step::sequence(
      Step::parallel(
          Step::to(label, Property::Y, start.y + travel, BANNER_MOVE_SECONDS, BANNER_EASE),
          Step::to(label, Property::OPACITY, 1.0, BANNER_STEP_SECONDS, BANNER_EASE)),
      Step::hold(label, Property::OPACITY, 1.0, BANNER_STEP_SECONDS),
      Step::parallel(
          Step::to(label, Property::Y, start.y + 2 * travel, BANNER_MOVE_SECONDS, BANNER_EASE),
          Step::to(label, Property::OPACITY, 0.0, BANNER_STEP_SECONDS, BANNER_EASE))));
  label.position = start;
  label.hide();
}

}  // namespace murk
