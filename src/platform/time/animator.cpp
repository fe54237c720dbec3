/*
 * Moves element properties and function-fed values over time by walking each animation's flat
 * array of nodes. `start` moves a new run by zero, and `advance` then passes dt down through its
 * groups; a part returns the time it did not use, or -1 while it still moves, which tells a
 * sequence whether to go on. Claims shared by the runs settle which one writes a property. Runs
 * that end in `advance` leave the list before their notices go out.
 */
#include "platform/time/animator.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "platform/time/clock.h"
#include "platform/time/due.h"

namespace murk {

Step Step::to(Element& element, Property property, double target, double duration, Ease ease) {
  Step step(Kind::PROPERTY, duration);
  step.root().element = &element;
  step.root().property = property;
  step.root().target = target;
  step.root().ease = ease;
  return step;
}

Step Step::move_to(Element& element, Vec2 target, double duration, Ease ease) {
  return parallel(to(element, Property::X, target.x, duration, ease),
                  to(element, Property::Y, target.y, duration, ease));
}

Step Step::scale_to(Element& element, Vec2 target, double duration, Ease ease) {
  return parallel(to(element, Property::SCALE_X, target.x, duration, ease),
                  to(element, Property::SCALE_Y, target.y, duration, ease));
}

Step Step::track(std::function<void(double)> apply, double from, double target, double duration,
                 Ease ease) {
  Step step(Kind::TRACK, duration);
  step.tracks_.push_back(std::move(apply));
  step.root().from = from;
  step.root().target = target;
  step.root().ease = ease;
  return step;
}

Step Step::hold(Element& element, Property property, double value, double duration) {
  Step step = to(element, property, value, duration);
  // With start and target equal, the easing gives `value` at every t; without `from_fixed`,
  // `begin_property` would overwrite the start and the property would slide there instead.
  step.root().from = value;
  step.root().from_fixed = true;
  return step;
}

Step Step::wait(double duration) { return Step(Kind::WAIT, duration); }

Step Step::sequence(std::vector<Step> steps) { return listed(Kind::SEQUENCE, steps); }

Step Step::parallel(std::vector<Step> steps) { return listed(Kind::PARALLEL, steps); }

Step Step::listed(Kind kind, std::vector<Step>& parts) {
  std::size_t tracks = 0;
  for (const Step& part : parts) tracks += part.tracks_.size();
  Step step = group(kind, tracks);
  for (Step& part : parts) step.take(std::move(part));
  return step;
}

Step Step::group(Kind kind, std::size_t tracks) {
  Step step(kind, 0.0);
  step.tracks_.reserve(tracks);
  return step;
}

void Step::Nodes::too_many_steps() {
  std::fprintf(stderr, "murkholm: an animation holds at most %zu steps, its groups included; "
                       "start a longer one as several\n", MOST_STEPS);
  std::abort();
}

Step::Step(Kind kind, double duration) {
  Node root{};
  root.kind = kind;
  root.duration = duration;
  nodes_.push_back(root);
}

void Step::take_tracks(std::size_t first, std::vector<std::function<void(double)>>& part_tracks) {
  // The part's track steps count their functions from its first: they now follow the group's.
  const auto track_base = static_cast<std::uint8_t>(tracks_.size());
  for (auto node = nodes_.begin() + first; node != nodes_.end(); ++node) {
    if (node->kind == Kind::TRACK) node->track = static_cast<std::uint8_t>(node->track + track_base);
  }
  std::move(part_tracks.begin(), part_tracks.end(), std::back_inserter(tracks_));
}

Animation Animator::start(Step step) {
  std::shared_ptr<Run> run = run_for(std::move(step));
  // The handle points at the state but shares ownership of the whole run, so `use_count` in
  // `retire` counts handles too.
  Animation handle(std::shared_ptr<Animation::State>(run, &run->state));
  // Moving by zero takes the start values and claims now. A run that is over at once never joins
  // `runs_`; its handle is already done, so awaiting it does not suspend.
  advance_run(*run, 0.0);
  if (!run->state.done) runs_.push_back(std::move(run));
  return handle;
}

void Animator::advance(double dt) {
  // With three runs at `begin_frame` and five now, only the first three move. The loop goes by
  // index, as a track function may start an animation and make `runs_` grow.
  const std::size_t count = std::min(movable_.value_or(runs_.size()), runs_.size());
  movable_.reset();
  for (std::size_t i = 0; i < count; ++i) advance_run(*runs_[i], dt);
  std::vector<std::shared_ptr<Run>> finished = std::move(finished_room_);
  finished.clear();
  std::erase_if(runs_, [&finished](const std::shared_ptr<Run>& run) {
    if (run->state.done) finished.push_back(run);
    return run->state.done;
  });
  // A resumed flow may start animations, so the finished runs have left `runs_` by now, and they
  // are retired only after the last notice, lest a start reuse one still to be announced.
  for (auto& run : finished) run->state.finished.emit();
  for (auto& run : finished) retire(std::move(run));
  finished.clear();
  finished_room_ = std::move(finished);
}

std::shared_ptr<Animator::Run> Animator::run_for(Step&& step) {
  if (spare_runs_.empty()) return std::make_shared<Run>(next_id_++, std::move(step));
  std::shared_ptr<Run> run = std::move(spare_runs_.back());
  spare_runs_.pop_back();
  // A reused run needs a new id, since `begin_property` takes the higher id for the newer
  // animation.
  run->restart(next_id_++, std::move(step));
  return run;
}

void Animator::retire(std::shared_ptr<Run>&& run) {
  run->root.tracks_.clear();
  // A handle still held reads its own run, which must stay done: only a run nobody else
  // holds is started again.
  if (run.use_count() == 1) spare_runs_.push_back(std::move(run));
}

void Animator::advance_run(Run& run, double dt) {
  run.state.done = advance_part(run, run.root.root(), dt) >= 0.0;
}

// A lone step's time left is worked out where it is asked for: most animations are one, or
// a group of them, and only a group within them costs a call.
[[gnu::always_inline]] inline double Animator::time_left(const Node& node) {
  if (node.ended) return 0.0;
  if (!node.is_group()) return std::max(0.0, node.duration - node.elapsed);
  return group_time_left(node);
}

// A sequence adds up its parts' times and a parallel group takes the longest: 0.2 and 0.5 seconds
// left make 0.7 or 0.5.
double Animator::group_time_left(const Node& group) {
  double left = 0.0;
  for (const Node* part = &group + 1; part != group.next(); part = part->next()) {
    const double part_left = time_left(*part);
    left = group.kind == Step::Kind::SEQUENCE ? left + part_left : std::max(left, part_left);
  }
  return left;
}

std::optional<double> Animator::next_end() const {
  std::optional<double> earliest;
  for (const auto& run : runs_) {
    if (run->state.finished.watched()) earliest = sooner(earliest, time_left(run->root.root()));
  }
  return earliest;
}

double Animator::eased_value(const Node& leaf, double t) {
  if (t >= 1.0) return leaf.target;
  return leaf.from + (leaf.target - leaf.from) * ease_out(leaf.ease, t);
}

Animator::Claim* Animator::claim_on(const Node& leaf) {
  // A plain walk: the claims are few, often one or two, where a general search costs more
  // in setting out than in looking.
  for (Claim& claim : claims_) {
    if (claim.element == leaf.element && claim.property == leaf.property) return &claim;
  }
  return nullptr;
}

void Animator::lose(Run& run, const Node& leaf) {
  const Element* element = leaf.element;
  const Property property = leaf.property;
  // Marks steps that have not begun too, so a later step of this run cannot take the property
  // back.
  for (Node& node : run.root.nodes_) {
    if (node.kind == Step::Kind::PROPERTY && node.element == element && node.property == property) {
      node.lost = true;
    }
  }
}

// The higher id governs: when run 7 begins on a property that run 4 moves, 4 loses it, and a step
// of 4 that begins while 7 holds the claim gives way itself. Overlapping steps of one run share a
// claim, counted in `moving`.
void Animator::begin_property(Run& run, Node& leaf) {
  if (!leaf.from_fixed) leaf.from = leaf.element->get(leaf.property);
  if (leaf.lost) return;
  Claim* claim = claim_on(leaf);
  if (claim == nullptr) {
    claims_.push_back({leaf.element, leaf.property, &run, 1});
  } else if (claim->run == &run) {
    ++claim->moving;
  } else if (claim->run->id < run.id) {
    lose(*claim->run, leaf);
    *claim = {leaf.element, leaf.property, &run, 1};
  } else {
    lose(run, leaf);
  }
}

void Animator::release_claim([[maybe_unused]] const Run& run, const Node& leaf) {
  Claim* claim = claim_on(leaf);
  assert(claim != nullptr && claim->run == &run &&
         "a step that still governs its property holds a claim on it");
  // The claim stays while another step of the run moves the property. Claims have no order, so the
  // last one can fill the gap.
  if (claim == nullptr || --claim->moving > 0) return;
  *claim = claims_.back();
  claims_.pop_back();
}

// The moves of a leaf are inline in its callers: they run for each moving step of every
// frame.
inline double Animator::advance_leaf(Run& run, Node& leaf, double dt) {
  if (!leaf.begun) {
    leaf.begun = true;
    if (leaf.kind == Step::Kind::PROPERTY) begin_property(run, leaf);
  }
  leaf.elapsed += dt;
  // A step of zero duration ends on its first move, so the division below never has a zero
  // divisor.
  const bool ended = leaf.elapsed >= leaf.duration - Clock::EPSILON;
  const double t = ended ? 1.0 : leaf.elapsed / leaf.duration;
  // A lost step writes nothing but still uses up its time, so the steps after it in a sequence
  // begin when they would have.
  if (leaf.kind == Step::Kind::PROPERTY && !leaf.lost) {
    leaf.element->set(leaf.property, eased_value(leaf, t));
    if (ended) release_claim(run, leaf);
  } else if (leaf.kind == Step::Kind::TRACK) {
    run.root.tracks_[leaf.track](eased_value(leaf, t));
  }
  // Kept from going below zero, as a step ended within EPSILON may be a touch short and a negative
  // result means still running. Elapsed 0.65 of 0.5 leaves 0.15.
  return ended ? std::max(0.0, leaf.elapsed - leaf.duration) : -1.0;
}

// A part is moved within its group's loop, a leaf's moves with it, so that only a group
// within a group costs a call. Being part of the recursion, it would otherwise be kept out
// of line and called for every step.
[[gnu::always_inline]] inline double Animator::advance_part(Run& run, Node& part, double dt) {
  const double left = part.is_group() ? advance_group(run, part, dt) : advance_leaf(run, part, dt);
  part.ended = left >= 0.0;
  return left;
}

inline double Animator::advance_sequence(Run& run, Node* first, const Node* end, double dt) {
  for (Node* part = first; part != end; part = part->next()) {
    if (part->ended) continue;
    dt = advance_part(run, *part, dt);
    if (dt < 0.0) return -1.0;
  }
  return dt;
}

// The part that ends last has the least time left, and the group hands that on: parts of 0.2 and
// 0.4 seconds moved by 0.5 leave 0.3 and 0.1, so 0.1.
inline double Animator::advance_parallel(Run& run, Node* first, const Node* end, double dt) {
  double least_left = dt;
  bool all_ended = true;
  for (Node* part = first; part != end; part = part->next()) {
    if (part->ended) continue;
    const double left = advance_part(run, *part, dt);
    if (left < 0.0) {
      all_ended = false;
    } else {
      least_left = std::min(least_left, left);
    }
  }
  return all_ended ? least_left : -1.0;
}

double Animator::advance_group(Run& run, Node& group, double dt) {
  Node* parts = &group + 1;
  if (group.kind == Step::Kind::SEQUENCE) return advance_sequence(run, parts, parts + group.nested, dt);
  return advance_parallel(run, parts, parts + group.nested, dt);
}

}  // namespace murk
