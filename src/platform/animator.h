#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ease.h"
#include "platform/element.h"
#include "platform/notice.h"

namespace murk {

// One step of a property animation, or a group of steps in sequence or in parallel. A step
// moves its property from the value it has when the step begins to a fixed target.
class Step {
 public:
  static Step to(Element& element, Property property, double target, double duration,
                 Ease ease = Ease::LINEAR);
  static Step move_to(Element& element, Vec2 target, double duration, Ease ease = Ease::LINEAR);
  static Step scale_to(Element& element, Vec2 target, double duration, Ease ease = Ease::LINEAR);
  // Calls `apply` with each value from `from` to `target`.
  static Step track(std::function<void(double)> apply, double from, double target,
                    double duration, Ease ease = Ease::LINEAR);
  // Holds the property at `value` for `duration` (written once at the start and at the end).
  static Step hold(Element& element, Property property, double value, double duration);
  static Step wait(double duration);
  static Step sequence(std::vector<Step> steps);
  static Step parallel(std::vector<Step> steps);
  // The same with the steps written out in place: each is moved once, into the group, where
  // the elements of a braced list could only be copied.
  template <class... Steps>
  static Step sequence(Step&& first, Steps&&... rest) {
    return sequence(listed(std::move(first), std::forward<Steps>(rest)...));
  }
  template <class... Steps>
  static Step parallel(Step&& first, Steps&&... rest) {
    return parallel(listed(std::move(first), std::forward<Steps>(rest)...));
  }

 private:
  friend class Animator;
  enum class Kind { PROPERTY, TRACK, WAIT, SEQUENCE, PARALLEL };
  Step(Kind kind, double duration) : kind_(kind), duration_(duration) {}
  template <class... Steps>
  static std::vector<Step> listed(Steps&&... steps) {
    std::vector<Step> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::forward<Steps>(steps)), ...);
    return list;
  }

  Kind kind_;
  double duration_ = 0.0;
  Ease ease_ = Ease::LINEAR;
  Element* element_ = nullptr;
  Property property_ = Property::X;
  double from_ = 0.0;
  double target_ = 0.0;
  bool capture_from_ = true;
  std::function<void(double)> apply_;
  std::vector<Step> steps_;

  // While running.
  bool begun_ = false;
  bool ended_ = false;
  double elapsed_ = 0.0;
};

// The handle of a started animation: whether it is done, and a notice for flows to await.
class Animation {
 public:
  bool done() const { return state_->done; }
  bool await_ready() const { return done(); }
  void await_suspend(std::coroutine_handle<> flow) {
    waiter_ = std::make_unique<Notice::Awaiter>(state_->finished);
    waiter_->await_suspend(flow);
  }
  void await_resume() const {}

 private:
  friend class Animator;
  struct State {
    bool done = false;
    Notice finished;
  };
  explicit Animation(std::shared_ptr<State> state) : state_(std::move(state)) {}
  std::shared_ptr<State> state_;
  std::unique_ptr<Notice::Awaiter> waiter_;
};

// Runs the property animations of one screen. A step that begins on a property that an
// older animation still moves governs it from its first frame: the older animation no longer
// touches that property, even with steps that begin later. At its end a step leaves the
// property exactly at its target.
class Animator {
 public:
  Animator() = default;
  Animator(const Animator&) = delete;
  Animator& operator=(const Animator&) = delete;

  // Begins now: the first steps take their start values at this call. Nobody has to wait.
  Animation start(Step step);
  // Marks the start of a frame: animations started from here on, by flows that the frame
  // resumes, begin at the frame's end and first move in the next frame.
  void begin_frame() { movable_ = runs_.size(); }
  // Moves every animation, or, after `begin_frame`, those that were running when it began.
  void advance(double dt);
  std::size_t running() const { return runs_.size(); }
  // Seconds until the earliest end of an animation that a flow waits for, or nothing while
  // none does. Animations that nobody waits for move only what is seen, and end at their
  // targets whatever the frames.
  std::optional<double> next_end() const;

 private:
  using Key = std::pair<const Element*, Property>;
  // A started animation. Its handles share it, made in one piece with their state.
  struct Run {
    Run(std::uint64_t run_id, Step step) : id(run_id), root(std::move(step)) {}
    std::uint64_t id;
    Step root;
    Animation::State state;
    std::vector<Key> lost;  // properties a newer animation took over
  };
  // The animation that governs a property. Few properties move at once, so the claims are
  // looked through in turn, and a claim costs no allocation of its own.
  struct Claim {
    Key key;
    std::uint64_t run;
  };

  // Returns the time left over after the step ended within `dt`, or -1 while it runs on.
  double advance_step(Run& run, Step& step, double dt);
  double advance_running(Run& run, Step& step, double dt);
  static double eased_value(const Step& step, double t);
  static double time_left(const Step& step);
  void begin_property(Run& run, Step& step);
  void apply_property(Run& run, Step& step, double t);
  void release_claims(const Run& run, const Step& step);
  std::vector<Claim>::iterator claim_on(const Key& key);
  static bool has_lost(const Run& run, const Key& key);
  static void lose(Run& run, const Key& key);

  std::uint64_t next_id_ = 0;
  std::optional<std::size_t> movable_;
  std::vector<std::shared_ptr<Run>> runs_;
  std::vector<Claim> claims_;
  // Room for the animations that end in a frame, kept from frame to frame.
  std::vector<std::shared_ptr<Run>> finished_room_;
};

}  // namespace murk
