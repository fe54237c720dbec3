// Property animation: easing, the half-way figures of the game's effects, sequences, exact
// ends, the takeover of a property by a newer animation, and finished runs started again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/scene/element.h"
#include "platform/time/animator.h"

namespace murk {
namespace {

struct EaseCase {
  Ease ease;
  double t;
  double expected;
};

// With n from 1 for linear to 5 for quintic, the curve is 1 - (1 - t)^n. Cubic at 0.25 gives 1 -
// 0.75^3 = 1 - 0.421875, a point that, unlike the half-way ones, tells t from 1 - t.
TEST(Ease, OutCurvesOfEachDegree) {
  const EaseCase cases[] = {
      {Ease::LINEAR, 0.5, 0.5},     {Ease::QUADRATIC, 0.5, 0.75}, {Ease::CUBIC, 0.5, 0.875},
      {Ease::QUARTIC, 0.5, 0.9375}, {Ease::QUINTIC, 0.5, 0.96875}, {Ease::CUBIC, 0.0, 0.0},
      {Ease::QUINTIC, 1.0, 1.0},    {Ease::CUBIC, 0.25, 1 - 0.421875},
  };
  for (const EaseCase& c : cases) {
    EXPECT_DOUBLE_EQ(ease_out(c.ease, c.t), c.expected) << static_cast<int>(c.ease) << " at " << c.t;
  }
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Advances in frames of `dt` until `seconds` have passed.
  void run(double seconds, double dt = 1.0 / 60.0) {
    // The last frame is cut to what is left, so the total is `seconds` and not the next whole
    // frame. The small bound keeps a rounding remainder from adding one more tiny frame.
    for (double left = seconds; left > 1e-9; left -= dt) animator.advance(std::min(dt, left));
  }
  Animator animator;
  Element label{"Label"};
};

TEST_F(AnimatorTest, FlashStandsAtItsHalfWayFigures) {
  label.position = {100, 200};
  animator.start(Step::parallel({
      Step::scale_to(label, {4, 4}, 0.7, Ease::CUBIC),
      Step::move_to(label, {60, 160}, 0.7, Ease::CUBIC),
      Step::to(label, Property::OPACITY, 0.0, 0.7, Ease::CUBIC),
  }));
  // Half of 0.7 s gives a cubic ease of 0.875. The scale is 1 + 3 * 0.875 = 3.625, x is 100 - 40 *
  // 0.875 = 65, y is 200 - 35 = 165 and the opacity is 1 - 0.875 = 0.125.
  animator.advance(0.35);
  EXPECT_DOUBLE_EQ(label.scale.x, 3.625);
  EXPECT_DOUBLE_EQ(label.position.x, 65);
  EXPECT_DOUBLE_EQ(label.position.y, 165);
  EXPECT_DOUBLE_EQ(label.opacity(), 0.125);
  animator.advance(0.35);
  // At the end the comparison is exact: a finished step must leave the target itself, not a value
  // that easing brought close to it.
  EXPECT_EQ(label.scale.y, 4.0);
  EXPECT_EQ(label.position.x, 60.0);
  EXPECT_EQ(label.opacity(), 0.0);
  // The run is no longer counted once the advance that finished it returns.
  EXPECT_EQ(animator.running(), 0u);
}

TEST_F(AnimatorTest, DamageNumberRisesQuinticallyAndEndsExactlyAtItsTarget) {
  label.position.y = 128;
  animator.start(Step::parallel({Step::to(label, Property::Y, 8, 2.0, Ease::QUINTIC),
                                 Step::to(label, Property::OPACITY, 0, 2.0, Ease::QUINTIC)}));
  run(1.0);
  // The quintic ease at half time is 1 - 0.5^5 = 0.96875, so y is 128 - 120 * 0.96875 = 11.75.
  // Sixty summed frames bring rounding, hence the tolerance here, but none at the end.
  EXPECT_NEAR(label.position.y, 11.75, 1e-9);
  EXPECT_NEAR(label.opacity(), 0.03125, 1e-9);
  run(1.0);
  EXPECT_EQ(label.position.y, 8.0);
  EXPECT_EQ(label.opacity(), 0.0);
}

TEST_F(AnimatorTest, SequenceStepsBeginWhereThePreviousEnded) {
  const double x0 = 300;
  label.position.x = x0;
  animator.start(Step::sequence({Step::to(label, Property::X, x0 + 10, 0.05, Ease::CUBIC),
                                 Step::to(label, Property::X, x0 - 30, 0.1, Ease::CUBIC),
                                 Step::to(label, Property::X, x0 + 25, 0.05, Ease::CUBIC),
                                 Step::to(label, Property::X, x0 - 5, 0.05, Ease::CUBIC)}));
  // Half of the first step: 10 * 0.875 = 8.75.
  animator.advance(0.025);
  EXPECT_DOUBLE_EQ(label.position.x, x0 + 8.75);
  // The first half of this time ends step one at x0 + 10 and the rest is half of step two. That
  // step covers 40 from there, not 30 from x0: 10 - 40 * 0.875 = -25.
  animator.advance(0.025 + 0.05);
  EXPECT_DOUBLE_EQ(label.position.x, x0 - 25);
  // Only 0.15 s of the sequence is left, so this runs past its end and x must rest on the last
  // target.
  run(0.2);
  EXPECT_EQ(label.position.x, x0 - 5);
}

// A sequence of moves to 1, 2, 3...: `parts` steps and the group.
std::vector<Step> moves_to_count(Element& element, std::size_t parts) {
  std::vector<Step> steps;
  // Counting starts at 1, so that the last target equals the number of parts and x shows how many
  // moves were made.
  for (std::size_t i = 1; i <= parts; ++i) {
    steps.push_back(Step::to(element, Property::X, static_cast<double>(i), 0.1));
  }
  return steps;
}

TEST_F(AnimatorTest, AnAnimationAsLongAsItsRoomRunsAndALongerOneFailsLoudly) {
  // The group itself takes one of the places, so a sequence of MOST_STEPS - 1 moves is the longest
  // that fits. The run that follows is one move longer than the animation needs.
  animator.start(Step::sequence(moves_to_count(label, Step::MOST_STEPS - 1)));
  run(0.1 * Step::MOST_STEPS);
  EXPECT_EQ(label.position.x, static_cast<double>(Step::MOST_STEPS - 1));
  // The steps live in place: one more would be written past them in a build without asserts.
  EXPECT_DEATH(Step::sequence(moves_to_count(label, Step::MOST_STEPS)),
               "an animation holds at most 12 steps");
}

TEST_F(AnimatorTest, TimeLeftOverFromOneStepMovesTheNext) {
  animator.start(Step::sequence({Step::to(label, Property::X, 10, 0.5),
                                 Step::to(label, Property::X, 20, 0.5)}));
  animator.advance(0.75);  // half-way through the second, linear step
  // The first step uses 0.5 s and the remaining 0.25 s moves the second within the same call. Were
  // it dropped, x would stand at 10.
  EXPECT_DOUBLE_EQ(label.position.x, 15);
}

TEST_F(AnimatorTest, NewerAnimationTakesOverAPropertyForGood) {
  // The older run would move x to 100 and later, in its own sequence, to 500 and 900: the
  // last step begins only after the newer run has ended.
  Animation older = animator.start(Step::sequence({Step::to(label, Property::X, 100, 1.0),
                                                   Step::to(label, Property::X, 500, 1.0),
                                                   Step::to(label, Property::X, 900, 1.0)}));
  // This animation moves another property of the same element, so the takeover of x below must
  // leave it alone.
  animator.start(Step::parallel({Step::to(label, Property::OPACITY, 0.5, 1.0)}));
  animator.advance(0.5);
  EXPECT_DOUBLE_EQ(label.position.x, 50);

  animator.start(Step::to(label, Property::X, -50, 1.0));
  // An advance of zero lets the new step begin without moving it. A step that began from the older
  // run's start or target would show here as a jump away from 50.
  animator.advance(0.0);
  EXPECT_DOUBLE_EQ(label.position.x, 50) << "the newer step starts from the value it finds";
  animator.advance(1.0);
  EXPECT_EQ(label.position.x, -50);
  // This ends 4.5 s after the older run began, well past the 3 s its sequence lasts. Its move to
  // 900 would have begun at 2 s, after the newer run had ended at 1.5 s.
  run(3.0);
  EXPECT_EQ(label.position.x, -50) << "the older run never touches x again";
  EXPECT_TRUE(older.done());
  EXPECT_EQ(label.opacity(), 0.5) << "a property nobody took over is moved as before";
}

TEST_F(AnimatorTest, PropertyStaysWithTheNewerWhileAnyOlderStepStillMovesIt) {
  // Both older steps move x; the newer run takes it over after the shorter one has ended.
  animator.start(Step::parallel(Step::to(label, Property::X, 10, 1.0),
                                Step::to(label, Property::X, 20, 3.0)));
  // At 1.5 s the shorter step is over and only the longer one still moves x.
  run(1.5);
  animator.start(Step::to(label, Property::X, -50, 0.5));
  // The newer run ends at 2 s and the longer step would end at 3 s. This stops at 3.5 s, when a
  // step still holding x would have left it at 20.
  run(2.0);
  EXPECT_EQ(label.position.x, -50) << "the longer older step gave x up to the newer run";
  EXPECT_EQ(animator.running(), 0u);
}

TEST_F(AnimatorTest, StartedDuringAFrameFirstMovesInTheNext) {
  // What is started after this call sits out the advance of the same frame. The tests that never
  // call it see their animations move at the first advance.
  animator.begin_frame();
  animator.start(Step::to(label, Property::X, 60, 1.0));
  animator.advance(0.5);
  EXPECT_EQ(label.position.x, 0.0);
  // A new frame lets the waiting animation in: half of its one second moves x to 30.
  animator.begin_frame();
  animator.advance(0.5);
  EXPECT_DOUBLE_EQ(label.position.x, 30);
}

TEST_F(AnimatorTest, TrackCallsItsFunctionWithEveryValue) {
  std::vector<double> seen;
  animator.start(Step::track([&seen](double v) { seen.push_back(v); }, 0, 8, 1.0, Ease::QUADRATIC));
  animator.advance(0.5);
  animator.advance(0.5);
  // Two advances give three values because the start value is reported as well. The quadratic ease
  // at half time is 0.75, so the middle one is 8 * 0.75 = 6.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], 0.0);
  EXPECT_DOUBLE_EQ(seen[1], 6.0);
  EXPECT_EQ(seen[2], 8.0);
}

// Within a parallel group, a sequence keeps its own steps and a parallel group gives its
// steps to the outer one: either way each track calls its own function.
TEST_F(AnimatorTest, TracksInNestedGroupsEachCallTheirOwnFunction) {
  struct Case {
    bool inner_parallel;
    double third_duration;
    std::vector<double> third_seen;
  };
  // In a sequence the third track waits for the second and does its whole 0.5 s in one advance, so
  // it reports only 100 and 200. In parallel it starts at once, lasts 1 s and passes 150 half-way.
  for (const Case& c : {Case{false, 0.5, {100, 200}}, Case{true, 1.0, {100, 150, 200}}}) {
    // The tracks write into these by reference, so each animation must be over before the
    // iteration ends. The check on running() at the bottom confirms it.
    std::vector<double> first, second, third;
    Step second_step = Step::track([&second](double v) { second.push_back(v); }, 10, 20, 0.5);
    Step third_step =
        Step::track([&third](double v) { third.push_back(v); }, 100, 200, c.third_duration);
    animator.start(Step::parallel(
        Step::track([&first](double v) { first.push_back(v); }, 0, 1, 1.0),
        c.inner_parallel ? Step::parallel(std::move(second_step), std::move(third_step))
                         : Step::sequence(std::move(second_step), std::move(third_step))));
    animator.advance(0.5);
    animator.advance(0.5);
    EXPECT_EQ(first, (std::vector<double>{0, 0.5, 1})) << c.inner_parallel;
    EXPECT_EQ(second, (std::vector<double>{10, 20})) << c.inner_parallel;
    EXPECT_EQ(third, c.third_seen) << c.inner_parallel;
    EXPECT_EQ(animator.running(), 0u) << c.inner_parallel;
  }
}

TEST_F(AnimatorTest, AGroupWithinAGroupOfItsKindMovesAsItsPartsWould) {
  // The nested sequence should act like three moves in a row, each of 0.5 s: x is 15 at 0.75 s, 25
  // at 1.25 s and 30 at 1.5 s.
  Animation slide = animator.start(Step::sequence(
      Step::to(label, Property::X, 10, 0.5),
      Step::sequence(Step::to(label, Property::X, 20, 0.5),
                     Step::to(label, Property::X, 30, 0.5))));
  animator.advance(0.75);
  EXPECT_DOUBLE_EQ(label.position.x, 15);
  animator.advance(0.5);
  EXPECT_DOUBLE_EQ(label.position.x, 25);
  // Two of the three moves are over, but the handle must wait for the inner group's last one.
  EXPECT_FALSE(slide.done());
  animator.advance(0.25);
  EXPECT_TRUE(slide.done());
  EXPECT_EQ(label.position.x, 30);
}

TEST_F(AnimatorTest, AFinishedRunStartedAgainBeginsAnew) {
  animator.start(Step::sequence({Step::to(label, Property::X, 10, 0.5),
                                 Step::to(label, Property::X, 20, 0.5)}));
  run(1.0);
  ASSERT_EQ(animator.running(), 0u);
  // A single step on another property follows a sequence of two on x, so anything left of the
  // earlier steps or their time would show in y, in x or in done().
  Animation next = animator.start(Step::to(label, Property::Y, 30, 1.0));
  EXPECT_FALSE(next.done());
  animator.advance(0.5);
  EXPECT_DOUBLE_EQ(label.position.y, 15) << "no step or time of the earlier animation carries over";
  EXPECT_FALSE(next.done());
  animator.advance(0.5);
  EXPECT_TRUE(next.done());
  EXPECT_EQ(label.position.x, 20);
}

TEST_F(AnimatorTest, AHandleKeptPastItsAnimationsEndStaysDone) {
  Animation kept = animator.start(Step::to(label, Property::X, 10, 0.5));
  run(0.5);
  // Several later animations are started and finished while the old handle is held. Whatever they
  // reuse of the finished run, the handle must not start to report on them.
  for (double y : {1.0, 2.0, 3.0}) {
    Animation later = animator.start(Step::to(label, Property::Y, y, 0.5));
    EXPECT_TRUE(kept.done()) << "while the animation to y " << y << " starts";
    EXPECT_FALSE(later.done());
    run(0.5);
  }
  EXPECT_TRUE(kept.done());
  EXPECT_EQ(label.position.x, 10);
}

TEST_F(AnimatorTest, AFinishedTrackLetsGoOfItsFunction) {
  auto captured = std::make_shared<int>(0);
  Animation kept = animator.start(Step::track([captured](double) {}, 0, 1, 0.5));
  // One owner is the local pointer and the other is the function inside the animation, so no
  // further copy was left behind on the way in.
  EXPECT_EQ(captured.use_count(), 2);
  run(0.5);
  EXPECT_EQ(captured.use_count(), 1) << "even while a handle still holds the animation";
}

}  // namespace
}  // namespace murk
