#include "platform/scene/pointer_input.h"

#include <algorithm>
#include <utility>

namespace murk {

namespace {

void collect_children_targets(Element& element, const Transform& own,
                              std::vector<PointerTarget>& targets);

// Everything the pointer can meet on a shown element placed by `own`, the element included,
// in drawing order: a later one is drawn over an earlier one. Each element is placed from its
// parent's placing, as drawing places it.
void collect_targets(Element& element, const Transform& own, std::vector<PointerTarget>& targets) {
  const Rect area = own.apply(Rect{0, 0, element.size.x, element.size.y});
  if (element.blocks_pointer) targets.push_back({nullptr, area});
  if (Button* button = element.as_button(); button && button->enabled) {
    targets.push_back({button, area});
  }
  if (!element.children().empty()) collect_children_targets(element, own, targets);
}

// Most of what the pointer meets is a button with nothing inside it to meet: each child is
// looked at within this loop, so that only a child with more inside it costs a call.
[[gnu::flatten]] void collect_children_targets(Element& element, const Transform& own,
                                               std::vector<PointerTarget>& targets) {
  const Transform inner = element.child_transform(own);
  element.each_pointer_child_in_drawing_order([&inner, &targets](Element& child) {
    if (child.shown) collect_targets(child, child.local_transform().then(inner), targets);
  });
}

// Writes into `targets` in place, reusing its capacity.
void collect_targets_of(Element& root, std::vector<PointerTarget>& targets) {
  targets.clear();
  if (!root.shown) return;
  const Element* above = root.parent();
  const Transform placing = above ? above->child_transform(above->global_transform()) : Transform{};
  collect_targets(root, root.local_transform().then(placing), targets);
}

Vec2 middle(const Rect& area) { return {area.x + area.w / 2, area.y + area.h / 2}; }

// How far inside its far edges a rectangle's closest point to a finger is taken, so that the
// point lies within it (the far edges belong to what lies beyond).
constexpr double CLOSEST_INSIDE = 1e-6;

// Whether a target is on top at its middle, where a press aims: the middle lies in it and in
// nothing drawn over it. The targets drawn over one are a handful: a linear search.
bool on_top_at_middle(std::vector<PointerTarget>::const_iterator target,
                      std::vector<PointerTarget>::const_iterator end) {
  const Vec2 aim = middle(target->area);
  if (!target->area.contains(aim)) return false;
  for (auto over = target + 1; over != end; ++over) {
    if (over->area.contains(aim)) return false;
  }
  return true;
}

}  // namespace

Button* PointerInput::topmost_button(Element& root, Vec2 at) {
  collect_targets_of(root, targets_);
  auto met = targets_.rbegin();
  while (met != targets_.rend() && !met->area.contains(at)) ++met;
  if (met != targets_.rend() && met->button) return met->button;
  if (kind_ != PointerKind::TOUCH || touch_reach_ <= 0.0) return nullptr;
  // Past a modal layer, only what is drawn over it.
  return nearest_button(met.base(), at);
}

Button* PointerInput::nearest_button(std::vector<PointerTarget>::const_iterator first,
                                     Vec2 at) const {
  Button* nearest = nullptr;
  double nearest_distance = touch_reach_ * touch_reach_;
  const auto end = targets_.cend();
  for (auto target = first; target != end; ++target) {
    if (!target->button) continue;
    const Rect& area = target->area;
    const Vec2 closest{std::clamp(at.x, area.x, area.x + area.w - CLOSEST_INSIDE),
                       std::clamp(at.y, area.y, area.y + area.h - CLOSEST_INSIDE)};
    const double dx = closest.x - at.x;
    const double dy = closest.y - at.y;
    const double distance = dx * dx + dy * dy;
    if (distance > nearest_distance) continue;
    const bool covered = std::any_of(target + 1, end, [closest](const PointerTarget& over) {
      return over.area.contains(closest);
    });
    if (covered) continue;
    nearest = target->button;
    nearest_distance = distance;
  }
  return nearest;
}

void ReachableSearch::run(Element& root, std::vector<Button*>& reachable) {
  collect_targets_of(root, targets_);
  reachable.clear();
  const auto end = targets_.end();
  for (auto target = targets_.begin(); target != end; ++target) {
    if (target->button && on_top_at_middle(target, end)) reachable.push_back(target->button);
  }
}

void PointerInput::set_hovered(Button* button) {
  if (hovered_ == button) return;
  if (hovered_) hovered_->set_hovered(false);
  hovered_ = button;
  if (hovered_) hovered_->set_hovered(true);
}

void PointerInput::move(Element& root, Vec2 at) { set_hovered(topmost_button(root, at)); }

void PointerInput::down(Element& root, Vec2 at, PointerKind kind) {
  kind_ = kind;
  move(root, at);
  if (pushed_) pushed_->set_held(false);
  pushed_ = hovered_;
  held_seconds_ = 0.0;
  if (pushed_) pushed_->set_held(true);
}

void PointerInput::up(Element& root, Vec2 at) {
  move(root, at);
  Button* pushed = std::exchange(pushed_, nullptr);
  // A finger lifted after a long press has read the button's details, not pressed it.
  const bool read = pushed && pushed->has_details && kind_ == PointerKind::TOUCH &&
                    held_seconds_ >= LONG_PRESS;
  const bool pressing = pushed && pushed == hovered_ && !read;
  if (kind_ == PointerKind::TOUCH) set_hovered(nullptr);  // a lifted finger hovers nothing
  if (!pushed) return;
  pushed->set_held(false);
  if (pressing) pushed->press();
}

void PointerInput::advance(double seconds) {
  if (pushed_) held_seconds_ += seconds;
}

void PointerInput::forget() { hovered_ = pushed_ = nullptr; }

Button* PointerInput::inspected() const {
  if (kind_ == PointerKind::MOUSE) return hovered_;
  const bool long_press =
      pushed_ && pushed_->has_details && pushed_ == hovered_ && held_seconds_ >= LONG_PRESS;
  return long_press ? pushed_ : nullptr;
}

}  // namespace murk
