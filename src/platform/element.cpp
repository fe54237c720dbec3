/*
 * Keeps a tree of elements: finds them by path, works out where they lie, moves them with time and
 * draws them. Each element holds totals for its subtree of what moves and what the pointer search
 * must look at, and a rise in either is carried up to the root. The mover totals guide the making
 * of a cached list, which tick, begin_frame and next_clip_end walk instead of the whole tree.
 * Drawing goes down from parent to child, handing on transform and tint.
 */
#include "platform/element.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/clip_player.h"
#include "platform/due.h"

namespace murk {

Element::Element(std::string name) : name_(std::move(name)) {}
Element::~Element() = default;

void Element::adopt(std::unique_ptr<Element> child) {
  child->parent_ = this;
  // The totals are read first, because the move into children_ leaves `child` null. They already
  // cover the child's whole subtree: a panel with 3 movers inside adds 3 here and to every
  // ancestor.
  const int movers = child->movers_;
  const int pointer_targets = child->pointer_targets_;
  children_.push_back(std::move(child));
  if (movers > 0) add_movers(movers);
  if (pointer_targets > 0) add_pointer_targets(pointer_targets);
}

void Element::add_pointer_targets(int count) {
  for (Element* e = this; e; e = e->parent_) e->pointer_targets_ += count;
}

Element::ModalFlag& Element::ModalFlag::operator=(bool on) {
  on_ = on;
  // Counted once, from the first time it blocks: the search then always looks at it.
  if (on && !told_) {
    told_ = true;
    owner_.add_pointer_targets(1);
  }
  return *this;
}

void Element::add_movers(int count) {
  for (Element* e = this; e; e = e->parent_) {
    e->movers_ += count;
    // An ancestor's list holds this element's movers too, so the lists go stale all the way up.
    e->movers_list_.listed = false;
  }
}

// Direct children win over deeper ones: only when none has the name are the pass_through children
// searched in turn, as if their children stood here.
Element* Element::find_child(std::string_view name) {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  for (auto& child : children_) {
    if (!child->pass_through) continue;
    if (Element* found = child->find_child(name)) return found;
  }
  return nullptr;
}

Element* Element::find(std::string_view path) {
  Element* here = this;
  // For "menu/start" the first round finds menu and leaves "start"; the second finds no slash,
  // takes the whole rest and empties the path. An empty path gives this element itself.
  while (here && !path.empty()) {
    const auto slash = path.find('/');
    here = here->find_child(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return here;
}

Element& Element::at(std::string_view path) {
  Element* found = find(path);
  assert(found && "no element at this path: check the layout's names");
  return *found;
}

bool Element::visible() const {
  for (const Element* e = this; e; e = e->parent_) {
    if (!e->shown) return false;
  }
  return true;
}

double Element::get(Property property) const {
  switch (property) {
    case Property::X: return position.x;
    case Property::Y: return position.y;
    case Property::SCALE_X: return scale.x;
    case Property::SCALE_Y: return scale.y;
    case Property::OPACITY: return color.a;
    case Property::GREEN: return color.g;
    case Property::BLUE: return color.b;
    case Property::VALUE: break;
  }
  assert(false && "this element has no such property");
  return 0.0;
}

void Element::set(Property property, double value) {
  switch (property) {
    case Property::X: position.x = value; return;
    case Property::Y: position.y = value; return;
    case Property::SCALE_X: scale.x = value; return;
    case Property::SCALE_Y: scale.y = value; return;
    case Property::OPACITY: color.a = value; return;
    case Property::GREEN: color.g = value; return;
    case Property::BLUE: color.b = value; return;
    case Property::VALUE: break;
  }
  assert(false && "this element has no such property");
}

ClipPlayer& Element::clips() {
  if (!clips_) {
    clips_ = std::make_unique<ClipPlayer>(*this);
    // From its first use of clips the element counts as a mover. One that also moves by itself
    // counts twice, but list_movers enters it once and asks only whether a child's total is above
    // zero.
    add_movers(1);
  }
  return *clips_;
}

Transform Element::global_transform() const {
  Transform t = local_transform();
  for (const Element* p = parent_; p; p = p->parent_) {
    t = t.then(p->child_transform(p->local_transform()));
  }
  return t;
}

void Element::moves_by_itself(Marks marks) {
  assert(!moves_by_itself_ && "an element says once that it moves by itself");
  moves_by_itself_ = true;
  marks_frames_ = marks == Marks::FRAME_STARTS;
  add_movers(1);
}

// The lists are refilled in place, so a reference to one stays good across a refresh; tick relies
// on this.
const Element::Movers& Element::movers() const {
  if (!movers_list_.listed) {
    movers_list_.all.clear();
    movers_list_.marking_frames.clear();
    movers_list_.animated.clear();
    list_movers(movers_list_);
    movers_list_.listed = true;
  }
  return movers_list_;
}

void Element::list_movers(Movers& into) const {
  Element* self = const_cast<Element*>(this);
  if (clips_ || moves_by_itself_) into.all.push_back(self);
  if (clips_ || marks_frames_) into.marking_frames.push_back(self);
  if (clips_) into.animated.push_back(self);
  for (const auto& child : children_) {
    if (child->movers_ > 0) child->list_movers(into);
  }
}

void Element::begin_frame() {
  // Marking the start changes nothing of the scene: what moves stays as listed.
  const std::vector<Element*>& marking = movers().marking_frames;
  for (std::size_t i = 0; i < marking.size(); ++i) {
    Element& mover = *marking[i];
    if (mover.clips_) mover.clips_->begin_frame();
    if (mover.marks_frames_) mover.frame_begins();
  }
}

double Element::tree_time() const {
  const Element* root = this;
  while (root->parent_) root = root->parent_;
  return root->ticked_;
}

void Element::tick(double dt) {
  assert(!parent_ && "tick the root of the tree: what rests reads the tree's time there");
  const std::vector<Element*>& all = movers().all;
  for (std::size_t i = 0; i < all.size(); ++i) {
    Element& mover = *all[i];
    // Clips go first, so the resting flag is read after whatever they changed.
    if (mover.clips_) mover.clips_->advance(dt);
    if (mover.moves_by_itself_ && !mover.resting_) mover.move_by_itself(dt);
    // A flow that a named animation's end resumed added what moves: the walk goes on after
    // this mover in the new order, as a walk down the tree would.
    if (!movers_list_.listed) {
      movers();
      // With A, B, C listed and B at index 1, a mover added ahead of A moves B to index 2: the
      // walk goes on with C, and the new one waits for the next tick.
      i = static_cast<std::size_t>(std::find(all.begin(), all.end(), &mover) - all.begin());
    }
  }
  // Added last, so tree_time read during a tick still gives the time before it.
  ticked_ += dt;
}

std::optional<double> Element::next_clip_end() const {
  std::optional<double> earliest;
  for (const Element* mover : movers().animated) earliest = sooner(earliest, mover->clips_->time_left());
  return earliest;
}

void Element::draw_tree(Canvas& canvas, const Transform& parent, Color tint) const {
  if (!shown) return;
  const Transform own = local_transform().then(parent);
  const Color own_tint = color * tint;
  if (own_tint.a <= 0.0) return;
  draw(canvas, own, own_tint);

  const Transform inner = child_transform(own);
  // The clip takes `own`, not `inner`, so it stays on the element however child_transform shifts
  // the children. clips_children must give the same answer again below, or pushes and pops would
  // not pair.
  if (clips_children()) canvas.push_clip(own.apply(Rect{0, 0, size.x, size.y}));
  const Color inner_tint = child_tint(own_tint);
  each_child_in_drawing_order(
      [&](const Element& child) { child.draw_tree(canvas, inner, inner_tint); });
  if (clips_children()) canvas.pop_clip();
  draw_over_children(canvas, own, own_tint);
}

bool Element::children_in_z_order() const {
  return std::is_sorted(children_.begin(), children_.end(),
                        [](const auto& a, const auto& b) { return a->z < b->z; });
}

// Needs at least one child, since front() of an empty vector is undefined.
int Element::lowest_child_z() const {
  int lowest = children_.front()->z;
  for (const auto& child : children_) lowest = std::min(lowest, child->z);
  return lowest;
}

}  // namespace murk
