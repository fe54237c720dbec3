#pragma once
#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/element.h"
#include "platform/time/ease.h"
#include "platform/time/notice.h"

namespace murk {

// One step of a property animation, or a group of steps in sequence or in parallel. A step
// moves its property from the value it has when the step begins to a fixed target.
class Step {
 public:
  // An animation holds at most this many steps, its groups included; a longer one ends the
  // game with a message, in every build. They live in place, so that building and starting
  // an animation allocates nothing.
  static constexpr std::size_t MOST_STEPS = 12;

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
  // The same with the steps written out in place, taken straight into the group, where the
  // elements of a braced list could only be copied.
  template <class... Steps>
    requires(std::same_as<Steps, Step> && ...)
  static Step sequence(Step&& first, Steps&&... rest) {
    return grouped(Kind::SEQUENCE, first, rest...);
  }
  template <class... Steps>
    requires(std::same_as<Steps, Step> && ...)
  static Step parallel(Step&& first, Steps&&... rest) {
    return grouped(Kind::PARALLEL, first, rest...);
  }

 private:
  friend class Animator;
  enum class Kind : std::uint8_t { PROPERTY, TRACK, WAIT, SEQUENCE, PARALLEL };
  // A step of the tree laid out flat: a group is followed by all of its parts, each part by
  // its own, so a whole animation lives in one array and a finished group is stepped over
  // in one jump. A node is made zeroed, `Node{}`, which is how a step begins; storage for
  // nodes not yet made stays untouched.
  struct Node {
    bool is_group() const { return kind == Kind::SEQUENCE || kind == Kind::PARALLEL; }
    // The node after this one and all of its parts.
    Node* next() { return this + 1 + nested; }
    const Node* next() const { return this + 1 + nested; }

    Element* element;
    double duration;
    double from;
    double target;
    Ease ease;
    Property property;
    Kind kind;
    bool from_fixed;  // begins at `from`, not where the property stands
    std::uint8_t nested;  // groups: the nodes of their parts, which follow them
    std::uint8_t track;  // track steps: the index of the function they call

    // While running.
    bool begun;
    bool ended;
    bool lost;  // a newer animation took the property over
    double elapsed;
  };
  static_assert(MOST_STEPS <= std::numeric_limits<std::uint8_t>::max(), "a node counts its parts in a byte");

  // A step's nodes, the step itself first. Only the nodes in use are written or copied, so a
  // step of one node costs no more than that node.
  class Nodes {
   public:
    Nodes() = default;
    Nodes(const Nodes& other) : count_(other.count_) {
      std::copy_n(other.slots_.begin(), count_, slots_.begin());
    }
    Nodes& operator=(const Nodes& other) {
      if (this != &other) {
        count_ = other.count_;
        std::copy_n(other.slots_.begin(), count_, slots_.begin());
      }
      return *this;
    }
    void push_back(const Node& node) {
      make_room(1);
      slots_[count_++] = node;
    }
    // Appends the nodes of `other` from its `from`th on.
    void append(const Nodes& other, std::size_t from) {
      make_room(other.count_ - from);
      for (std::size_t i = from; i < other.count_; ++i) slots_[count_++] = other.slots_[i];
    }
    std::size_t size() const { return count_; }
    Node* begin() { return slots_.data(); }
    Node* end() { return slots_.data() + count_; }
    Node& operator[](std::size_t index) { return slots_[index]; }
    const Node& operator[](std::size_t index) const { return slots_[index]; }

   private:
    // Checked in every build: past the last slot, a node would be written over whatever
    // follows the step.
    void make_room(std::size_t more) const {
      if (count_ + more > MOST_STEPS) [[unlikely]] too_many_steps();
    }
    [[noreturn]] static void too_many_steps();

    std::size_t count_ = 0;
    std::array<Node, MOST_STEPS> slots_;
  };

  Step(Kind kind, double duration);
  // A group without parts yet, with room for the functions of `tracks` track steps.
  static Step group(Kind kind, std::size_t tracks);
  static Step listed(Kind kind, std::vector<Step>& parts);
  template <class... Parts>
  static Step grouped(Kind kind, Parts&... parts) {
    Step step = group(kind, (parts.tracks_.size() + ...));
    (step.take(std::move(parts)), ...);
    return step;
  }
  Node& root() { return nodes_[0]; }
  const Node& root() const { return nodes_[0]; }
  // Appends `part` as the group's last part. Inline, as groups are built at every start:
  // most parts are a lone step, and only track steps bring more than their nodes. A group of
  // the same kind moves and ends exactly as its parts would in this one, so its parts join
  // this group in its place: a level less to walk through in every frame.
  void take(Step&& part) {
    const std::size_t first = nodes_.size();
    nodes_.append(part.nodes_, part.root().kind == root().kind ? 1 : 0);
    root().nested = static_cast<std::uint8_t>(nodes_.size() - 1);
    if (!part.tracks_.empty()) take_tracks(first, part.tracks_);
  }
  // Moves the functions of the part whose nodes begin at `first` behind the group's own.
  void take_tracks(std::size_t first, std::vector<std::function<void(double)>>& part_tracks);

  Nodes nodes_;
  std::vector<std::function<void(double)>> tracks_;  // what the track steps call, by index
};

// The handle of a started animation: whether it is done, and a notice for flows to await.
class Animation {
 public:
  // A flow waits inside the handle it awaits, so a handle is moved only before that.
  Animation(Animation&& other) noexcept : state_(std::move(other.state_)) {
    assert(!other.waiter_ && "move an animation's handle before a flow awaits it");
  }
  Animation& operator=(Animation&&) = delete;
  bool done() const { return state_->done; }
  bool await_ready() const { return done(); }
  void await_suspend(std::coroutine_handle<> flow) {
    waiter_.emplace(state_->finished);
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
  std::optional<Notice::Awaiter> waiter_;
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
  using Node = Step::Node;
  // A started animation. Its handles share it, made in one piece with their state. Once it
  // has finished and no handle reads it any more, it serves the next animation to start.
  struct Run {
    Run(std::uint64_t run_id, Step&& step) : id(run_id), root(std::move(step)) {}
    void restart(std::uint64_t run_id, Step&& step) {
      id = run_id;
      root = std::move(step);
      state.done = false;
    }
    std::uint64_t id;
    Step root;
    Animation::State state;
  };
  // The animation that governs a property, held while any of its steps moves it. Few
  // properties move at once, so the claims are looked through in turn, and a claim costs no
  // allocation of its own.
  struct Claim {
    const Element* element;
    Property property;
    Run* run;
    int moving;  // the run's steps that move the property now
  };

  // A run for `step`: a spare one if there is one.
  std::shared_ptr<Run> run_for(Step&& step);
  // Lets go of what the finished run's track steps call, and keeps the run as a spare when
  // nothing else holds it.
  void retire(std::shared_ptr<Run>&& run);
  // Moves the run's steps and marks it done once all of them have ended.
  void advance_run(Run& run, double dt);
  // Each moves steps that have not ended, and returns the time left over after its step
  // ended within `dt`, or -1 while it runs on. Ended parts of a group are stepped over.
  // `advance_part` also marks its step ended.
  double advance_part(Run& run, Node& part, double dt);
  double advance_group(Run& run, Node& group, double dt);
  double advance_sequence(Run& run, Node* first, const Node* end, double dt);
  double advance_parallel(Run& run, Node* first, const Node* end, double dt);
  double advance_leaf(Run& run, Node& leaf, double dt);
  static double eased_value(const Node& leaf, double t);
  static double time_left(const Node& node);
  static double group_time_left(const Node& group);
  void begin_property(Run& run, Node& leaf);
  void release_claim(const Run& run, const Node& leaf);
  Claim* claim_on(const Node& leaf);
  // From now on the run never touches the property of `leaf`, with any of its steps.
  static void lose(Run& run, const Node& leaf);

  std::uint64_t next_id_ = 0;
  std::optional<std::size_t> movable_;
  std::vector<std::shared_ptr<Run>> runs_;
  std::vector<Claim> claims_;
  // Room for the animations that end in a frame, kept from frame to frame.
  std::vector<std::shared_ptr<Run>> finished_room_;
  std::vector<std::shared_ptr<Run>> spare_runs_;
};

}  // namespace murk
