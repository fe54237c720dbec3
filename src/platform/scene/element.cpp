/*
 * Builds the scene tree, draws it, and advances once a frame whatever in it moves. Counts of
 * movers and pointer targets travel up the parents as elements are added, so that searches can
 * skip whole subtrees. The root keeps a `Walk`: a list of the awake movers sorted by scene order,
 * rebuilt lazily after a mover is added. A frame calls `begin_frame` and then `tick` on the root;
 * elements that wake in between or during the walk insert themselves by number, and those that
 * stop are dropped when the walk reaches them.
 */
#include "platform/scene/element.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "platform/time/clip_player.h"
#include "platform/time/due.h"

namespace murk {

// While `listed` holds, `awake` is sorted by `walk_number_`, and both `place_after` and
// `join_walk` rely on that. Clearing `listed` makes the next `listed_walk` rebuild the list and
// renumber every mover.
struct Element::Walk {
  // The movers that a frame changes (a named animation playing, what moves by itself and
  // does not rest), by their numbers. One that comes to rest, or whose animation ends or
  // stops, leaves it when the walk next comes to it.
  std::vector<Element*> awake;
  bool listed = false;
  std::uint64_t frames_begun = 0;
  bool in_frame = false;  // from the start of a frame to the end of its walk
  bool walking = false;
  std::size_t next = 0;  // in `awake`, while walking
  std::uint32_t at = 0;  // the number of the mover that moves, while walking

  // Where in `awake` the movers numbered above `number` begin.
  std::size_t place_after(std::uint32_t number) const;
};

Element::Element(std::string_view name) : name_(name) {}
// Defaulted here rather than in the header because the `unique_ptr` members can delete
// `ClipPlayer` and `Walk` only where these are complete types.
Element::~Element() = default;

void Element::adopt(std::unique_ptr<Element> child) {
  child->parent_ = this;
  // Read before the move below empties `child`. Its counts already include what it gathered while
  // it had no parent, so they are added from this element upward, not to the child again.
  const int movers = child->movers_;
  const int pointer_targets = child->pointer_targets_;
  // Comparing with the last child is enough while the flag is true; an equal z keeps the order.
  if (!children_.empty() && child->z_ < children_.back()->z_) children_in_z_order_ = false;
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
    // Never reset: switching on, off and on again adds one target, not two, and the count stays
    // after switching off.
    told_ = true;
    owner_.add_pointer_targets(1);
  }
  return *this;
}

void Element::add_movers(int count) {
  Element* e = this;
  for (;;) {
    e->movers_ += count;
    if (!e->parent_) break;
    e = e->parent_;
  }
  // The loop stopped at the root, which alone owns the walk in use. Only the flag changes, so a
  // walk under way can notice it after the current mover.
  if (e->walk_) e->walk_->listed = false;
}

// Direct children are tried first, so one of them wins over a namesake inside a `pass_through`
// container. Among equal names the one added first is found.
Element* Element::find_child(std::string_view name) {
  for (auto& child : children()) {
    if (child->name_ == name) return child.get();
  }
  for (auto& child : children()) {
    if (!child->pass_through) continue;
    if (Element* found = child->find_child(name)) return found;
  }
  return nullptr;
}

// Takes one name per turn: "PlayerStats/HpBar/Text" finds PlayerStats, then HpBar, then Text. An
// empty path gives this element itself.
Element* Element::find(std::string_view path) {
  Element* here = this;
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
    case Property::VALUE: return value_property();
  }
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
    case Property::VALUE: set_value_property(value); return;
  }
}

double Element::value_property() const {
  assert(false && "this element has no value to animate");
  return 0.0;
}

void Element::set_value_property(double /*value*/) {
  assert(false && "this element has no value to animate");
}

ClipPlayer& Element::clips() {
  if (!clips_) {
    clips_ = std::make_unique<ClipPlayer>(*this);
    // Counted once, as the player is made. An element that also moves by itself counts twice but
    // is numbered once; `movers_` is only compared with zero.
    add_movers(1);
  }
  return *clips_;
}

Transform Element::global_transform() const {
  Transform t = local_transform();
  for (const Element* p = parent_; p; p = p->parent_) {
    // Works outward from the element. This agrees with the order in `draw_tree` as long as a
    // `child_transform` override only composes its own placement ahead of the transform it is
    // given.
    t = t.then(p->child_transform(p->local_transform()));
  }
  return t;
}

void Element::moves_by_itself() {
  assert(!moves_by_itself_ && "an element says once that it moves by itself");
  moves_by_itself_ = true;
  add_movers(1);
}

void Element::set_resting(bool resting) {
  assert(moves_by_itself_ && "only what moves by itself comes to rest");
  // Coming to rest leaves the element in `awake` until `tick` reaches it; waking before then finds
  // it still listed and inserts nothing.
  resting_ = resting;
  if (!resting) join_walk();
}

const Element& Element::root() const {
  const Element* root = this;
  while (root->parent_) root = root->parent_;
  return *root;
}

double Element::tree_time() const { return root().ticked_; }

bool Element::moves_later_this_frame() const {
  const Walk* walk = root().walk_.get();
  // Numbered when 3 frames had begun, an element gets false until the fourth begins; one not
  // numbered yet holds the maximum and gets false too. During the walk only numbers above the
  // moving one are still to come.
  return walk && walk->in_frame && numbered_in_frame_ < walk->frames_begun &&
         (!walk->walking || walk->at < walk_number_);
}

Element::Walk& Element::listed_walk() const {
  if (!walk_) walk_ = std::make_unique<Walk>();
  Walk& walk = *walk_;
  if (!walk.listed) [[unlikely]] {
    walk.awake.clear();
    std::uint32_t numbered = 0;
    list_movers(walk, numbered);
    walk.listed = true;
  }
  return walk;
}

void Element::list_movers(Walk& walk, std::uint32_t& numbered) const {
  if (clips_ || moves_by_itself_) {
    // Const queries such as `next_clip_end` may trigger the listing, which writes each mover's
    // bookkeeping. Sleeping movers get numbers too, so that they can later join in the right
    // place.
    Element& self = const_cast<Element&>(*this);
    self.walk_number_ = numbered++;
    // First numbered while a frame is under way, it waits for the next frame to begin.
    if (numbered_in_frame_ == NOT_NUMBERED) self.numbered_in_frame_ = walk.frames_begun;
    self.in_awake_walk_ = wants_walk();
    if (in_awake_walk_) walk.awake.push_back(&self);
  }
  for (const auto& child : children()) {
    if (child->movers_ > 0) child->list_movers(walk, numbered);
  }
}

bool Element::wants_walk() const {
  return (clips_ && clips_->playing()) || (moves_by_itself_ && !resting_);
}

void Element::join_walk() {
  if (in_awake_walk_) return;
  Walk* walk = root().walk_.get();
  // Not numbered yet, it is found when the walk numbers the movers anew.
  if (!walk || !walk->listed) return;
  const std::size_t place = walk->place_after(walk_number_);
  // Keeps `next` just past the moving element. With 2, 5, 9 awake and 5 moving, `next` is 2; if 3
  // joins, `next` becomes 3 and 5 is not moved twice. If 7 joins, `next` stays and 7 is visited in
  // this walk.
  if (walk->walking && place < walk->next) ++walk->next;
  walk->awake.insert(walk->awake.begin() + static_cast<std::ptrdiff_t>(place), this);
  in_awake_walk_ = true;
}

std::size_t Element::Walk::place_after(std::uint32_t number) const {
  const auto place = std::upper_bound(
      awake.begin(), awake.end(), number,
      [](std::uint32_t n, const Element* mover) { return n < mover->walk_number_; });
  return static_cast<std::size_t>(place - awake.begin());
}

void Element::begin_frame() {
  assert(!parent_ && "begin the frame at the root of the tree");
  Walk& walk = listed_walk();
  // Raised after the numbering, so movers added between frames count as present when this one
  // begins.
  ++walk.frames_begun;
  walk.in_frame = true;
}

void Element::move_once(double dt) {
  if (clips_) clips_->advance(dt);
  if (moves_by_itself_ && !resting_) move_by_itself(dt);
}

void Element::tick(double dt) {
  assert(!parent_ && "tick the root of the tree: what rests reads the tree's time there");
  Walk& walk = listed_walk();
  walk.walking = true;
  for (walk.next = 0; walk.next < walk.awake.size();) {
    // `next` steps on before the move, and the reference is to the element, not its slot, so
    // insertions into `awake` leave it valid.
    Element& mover = *walk.awake[walk.next++];
    walk.at = mover.walk_number_;
    mover.move_once(dt);
    if (!walk.listed) {
      // A flow that a named animation's end resumed added what moves: the walk goes on after
      // this mover in the new order, as a walk down the tree would.
      listed_walk();
      walk.next = walk.place_after(mover.walk_number_);
    } else if (!mover.wants_walk()) {
      // Stepping back makes up for the erased slot: if 5 stops in 2, 5, 9, `next` goes from 2 to
      // 1, where 9 now stands.
      walk.awake.erase(walk.awake.begin() + static_cast<std::ptrdiff_t>(--walk.next));
      mover.in_awake_walk_ = false;
    }
  }
  walk.walking = false;
  walk.in_frame = false;
  ticked_ += dt;
}

std::optional<double> Element::next_clip_end() const {
  assert(!parent_ && "ask the root of the tree");
  std::optional<double> earliest;
  for (const Element* mover : listed_walk().awake) {
    if (mover->clips_) earliest = sooner(earliest, mover->clips_->time_left());
  }
  return earliest;
}

bool Element::moves_only_ambiently() const {
  assert(!parent_ && "ask the root of the tree");
  const auto& awake = listed_walk().awake;
  // Playing and resting are checked again because `awake` is pruned only in `tick` and may hold
  // movers that have since stopped. An empty list gives true.
  return std::all_of(awake.begin(), awake.end(), [](const Element* mover) {
    return (!mover->clips_ || !mover->clips_->playing() || mover->clips_->looping()) &&
           (!mover->moves_by_itself_ || mover->resting_ || mover->moves_unseen());
  });
}

void Element::draw_tree(Canvas& canvas, const Transform& parent, Color tint) const {
  if (!shown) return;
  const Transform own = local_transform().then(parent);
  const Color own_tint = color * tint;
  // Nothing below can show either, since opacity multiplies down the tree.
  if (own_tint.a <= 0.0) return;
  draw(canvas, own, own_tint);

  const Transform inner = child_transform(own);
  if (clips_children()) canvas.push_clip(own.apply(Rect{0, 0, size.x, size.y}));
  const Color inner_tint = child_tint(own_tint);
  each_child_in_drawing_order(
      [&](const Element& child) { child.draw_tree(canvas, inner, inner_tint); });
  if (clips_children()) canvas.pop_clip();
  // Runs after the clip is popped, and with the element's own tint: a disabled button applies
  // `child_tint` itself here, and `inner_tint` would dim it twice.
  draw_over_children(canvas, own, own_tint);
}

void Element::set_z(int z) {
  z_ = z;
  if (parent_) parent_->check_children_z_order();
}

void Element::check_children_z_order() {
  // Checks all the children afresh, so the flag can become true again: z values 0, 2, 1 clear it,
  // and raising the last to 2 restores it.
  children_in_z_order_ = true;
  const Element* before = nullptr;
  for (const auto& child : children()) {
    if (before && child->z_ < before->z_) children_in_z_order_ = false;
    before = child.get();
  }
}

int Element::lowest_child_z() const {
  // Needs at least one child. Its caller gets here only when the children are out of z order,
  // which takes two.
  int lowest = children_.front()->z_;
  for (const auto& child : children()) lowest = std::min(lowest, child->z_);
  return lowest;
}

}  // namespace murk
