/*
 * Runs animations built as trees of steps and settles which may write a property when several want
 * it. start wraps a tree in a Run and advances it by zero; advance then moves the runs by the
 * frame's time and signals those that ended. Within a tree a step returns the time it did not use,
 * or a negative number while still running. Claims, one per element and property, favour the run
 * started last.
 */
#include "platform/animator.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/due.h"

namespace murk {

// The start value is read in begin_property, so in a sequence the step sets out from where earlier
// ones left the property. The element is held by plain pointer and must outlive the run.
Step Step::to(Element& element, Property property, double target, double duration, Ease ease) {
  Step step(Kind::PROPERTY, duration);
  step.element_ = &element;
  step.property_ = property;
  step.target_ = target;
  step.ease_ = ease;
  return step;
}

// Each axis has its own claim, so a newer run on X alone leaves Y moving.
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
  step.apply_ = std::move(apply);
  step.from_ = from;
  step.target_ = target;
  step.ease_ = ease;
  return step;
}

// Start and target are equal, so each advance writes the same value while the run has the claim.
Step Step::hold(Element& element, Property property, double value, double duration) {
  Step step = to(element, property, value, duration);
  step.from_ = value;
  step.capture_from_ = false;
  return step;
}

Step Step::wait(double duration) { return Step(Kind::WAIT, duration); }

Step Step::sequence(std::vector<Step> steps) {
  Step step(Kind::SEQUENCE, 0.0);
  step.steps_ = std::move(steps);
  return step;
}

Step Step::parallel(std::vector<Step> steps) {
  Step step(Kind::PARALLEL, 0.0);
  step.steps_ = std::move(steps);
  return step;
}

Animation Animator::start(Step step) {
  auto run = std::make_shared<Run>(next_id_++, std::move(step));
  Animation handle(std::shared_ptr<Animation::State>(run, &run->state));
  // Advancing by zero begins the first steps and takes their claims now, not at the next frame. A
  // run of no length is marked done here and never enters runs_, so its finished signal is not
  // emitted.
  if (advance_step(*run, run->root, 0.0) >= 0.0) {
    run->state.done = true;
  } else {
    runs_.push_back(std::move(run));
  }
  return handle;
}

void Animator::advance(double dt) {
  // Fixed before the loop, so a run started by a track's callback gets no time from this call.
  // movable_, when set, lowers the count for one call only.
  const std::size_t count = std::min(movable_.value_or(runs_.size()), runs_.size());
  movable_.reset();
  for (std::size_t i = 0; i < count; ++i) {
    if (advance_step(*runs_[i], runs_[i]->root, dt) >= 0.0) runs_[i]->state.done = true;
  }
  // Ended runs leave runs_ before any signal goes out, because a listener may start new
  // animations. The vector is borrowed from finished_room_ to reuse its capacity.
  std::vector<std::shared_ptr<Run>> finished = std::move(finished_room_);
  finished.clear();
  std::erase_if(runs_, [&finished](const std::shared_ptr<Run>& run) {
    if (run->state.done) finished.push_back(run);
    return run->state.done;
  });
  for (auto& run : finished) run->state.finished.emit();
  finished.clear();
  finished_room_ = std::move(finished);
}

// Counts only runs whose finished signal is watched; empty if there are none.
std::optional<double> Animator::next_end() const {
  std::optional<double> earliest;
  for (const auto& run : runs_) {
    if (run->state.finished.watched()) earliest = sooner(earliest, time_left(run->root));
  }
  return earliest;
}

// Sequences add up and parallels take the longest part: a wait of 0.5, then 0.3 beside 1.0, gives
// 1.5.
double Animator::time_left(const Step& step) {
  if (step.ended_) return 0.0;
  switch (step.kind_) {
    case Step::Kind::PROPERTY:
    case Step::Kind::TRACK:
    case Step::Kind::WAIT: return std::max(0.0, step.duration_ - step.elapsed_);
    case Step::Kind::SEQUENCE: {
      double left = 0.0;
      for (const Step& part : step.steps_) left += time_left(part);
      return left;
    }
    case Step::Kind::PARALLEL: {
      double left = 0.0;
      for (const Step& part : step.steps_) left = std::max(left, time_left(part));
      return left;
    }
  }
  return 0.0;
}

// Returns the target itself at the end, so rounding cannot leave the value slightly off.
double Animator::eased_value(const Step& step, double t) {
  if (t >= 1.0) return step.target_;
  return step.from_ + (step.target_ - step.from_) * ease_out(step.ease_, t);
}

std::vector<Animator::Claim>::iterator Animator::claim_on(const Key& key) {
  // A plain walk: the claims are few, often one or two, where a general search costs more
  // in setting out than in looking.
  auto claim = claims_.begin();
  while (claim != claims_.end() && claim->key != key) ++claim;
  return claim;
}

bool Animator::has_lost(const Run& run, const Key& key) {
  // Few too, and walked as plainly.
  for (const Key& lost : run.lost) {
    if (lost == key) return true;
  }
  return false;
}

void Animator::lose(Run& run, const Key& key) {
  if (!has_lost(run, key)) run.lost.push_back(key);
}

// The higher id wins. If run 7 begins on a property that run 4 is moving, the claim passes to 7
// here, and run 4 notices in its next apply_property. The loss is lasting: run 4 does not resume
// when 7 ends.
void Animator::begin_property(Run& run, Step& step) {
  if (step.capture_from_) step.from_ = step.element_->get(step.property_);
  const Key key{step.element_, step.property_};
  if (has_lost(run, key)) return;
  auto claim = claim_on(key);
  if (claim == claims_.end()) {
    claims_.push_back({key, run.id});
  } else if (claim->run < run.id) {
    claim->run = run.id;
  } else if (claim->run > run.id) {
    lose(run, key);
  }
}

// A run that lost the claim stops writing, but its step still uses up its time, so later steps
// keep their schedule.
void Animator::apply_property(Run& run, Step& step, double t) {
  const Key key{step.element_, step.property_};
  auto claim = claim_on(key);
  if (claim == claims_.end() || claim->run != run.id) {
    lose(run, key);
    return;
  }
  step.element_->set(step.property_, eased_value(step, t));
}

// Leaves a newer run's claim alone. The last claim fills the gap, so claims_ has no fixed order.
void Animator::release_claims(const Run& run, const Step& step) {
  auto claim = claim_on(Key{step.element_, step.property_});
  if (claim != claims_.end() && claim->run == run.id) {
    *claim = claims_.back();
    claims_.pop_back();
  }
}

// An ended step passes dt through untouched, which lets a sequence walk over its earlier parts on
// every advance.
double Animator::advance_step(Run& run, Step& step, double dt) {
  if (step.ended_) return dt;
  const double left = advance_running(run, step, dt);
  step.ended_ = left >= 0.0;
  return left;
}

double Animator::advance_running(Run& run, Step& step, double dt) {
  switch (step.kind_) {
    case Step::Kind::PROPERTY:
    case Step::Kind::TRACK:
    case Step::Kind::WAIT: {
      if (!step.begun_) {
        step.begun_ = true;
        if (step.kind_ == Step::Kind::PROPERTY) begin_property(run, step);
      }
      step.elapsed_ += dt;
      const bool ended = step.elapsed_ >= step.duration_ - Clock::EPSILON;
      // A step of no length has already ended here, so the division is never by zero.
      const double t = ended ? 1.0 : step.elapsed_ / step.duration_;
      if (step.kind_ == Step::Kind::PROPERTY) {
        apply_property(run, step, t);
        if (ended) release_claims(run, step);
      } else if (step.kind_ == Step::Kind::TRACK) {
        step.apply_(eased_value(step, t));
      }
      // With 0.15 of 0.2 seconds done, a dt of 0.1 leaves 0.05 for the next part. A step may end
      // up to EPSILON early, and without the max that negative remainder would read as still
      // running.
      return ended ? std::max(0.0, step.elapsed_ - step.duration_) : -1.0;
    }
    case Step::Kind::SEQUENCE: {
      for (Step& part : step.steps_) {
        // A remainder of exactly 0 still goes on, so the next part begins in the same advance.
        dt = advance_step(run, part, dt);
        if (dt < 0.0) return -1.0;
      }
      return dt;
    }
    case Step::Kind::PARALLEL: {
      // The part that ends last decides. For parts of 0.3 and 0.5 seconds at 0.4, a dt of 0.2
      // returns 0.2 and 0.1, so 0.1 is left.
      double least_left = dt;
      bool all_ended = true;
      for (Step& part : step.steps_) {
        const double left = advance_step(run, part, dt);
        if (left < 0.0) {
          all_ended = false;
        } else {
          least_left = std::min(least_left, left);
        }
      }
      return all_ended ? least_left : -1.0;
    }
  }
  return 0.0;
}

}  // namespace murk
