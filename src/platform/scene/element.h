#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/drawing/canvas.h"
#include "platform/drawing/geometry.h"

namespace murk {

class ClipPlayer;
class Button;
class ParticleEmitter;

// The properties that animations can move. GREEN and BLUE are channels of the colour
// multiplier, so that a named animation can flash an element red.
enum class Property { X, Y, SCALE_X, SCALE_Y, OPACITY, GREEN, BLUE, VALUE };

// A node of the scene: shown or hidden, placed relative to its parent, scaled about its
// pivot, tinted by a colour multiplier whose opacity multiplies into its children's. Drawn
// before its children, children in z order and then in the order they were added. An element
// owns its children; paths name them from the root down ("PlayerStats/HpBar/Text").
class Element {
 public:
  explicit Element(std::string_view name);
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  // Creates a child of kind T; the returned reference lives as long as this element.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *child;
    adopt(std::move(child));
    return ref;
  }

  // Finds a descendant by a path of names joined by '/'. Elements marked `pass_through` (pure
  // layout containers) are looked through, so paths name what the game knows, not how the
  // layout groups it. Returns nullptr when nothing has that path.
  Element* find(std::string_view path);
  Element& at(std::string_view path);  // asserts that the path exists

  const std::string& name() const { return name_; }
  Element* parent() const { return parent_; }
  // The children in the order they were added, as the pointers that own them.
  const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
  bool pass_through = false;
  // Set like a flag: whether an element is a modal layer. Setting it tells the element's
  // ancestors, so that the search for what a pointer can meet passes by every subtree that
  // holds neither a button nor a modal layer.
  class ModalFlag {
   public:
    explicit ModalFlag(Element& owner) : owner_(owner) {}
    ModalFlag(const ModalFlag&) = delete;
    ModalFlag& operator=(const ModalFlag&) = delete;
    ModalFlag& operator=(bool on);
    explicit operator bool() const { return on_; }

   private:
    Element& owner_;
    bool on_ = false;
    bool told_ = false;
  };
  // A modal layer (a dialog's dimmed backdrop): while shown it keeps the pointer from every
  // button drawn before it, though not from the buttons drawn over it.
  ModalFlag blocks_pointer{*this};
  // Whether this subtree, itself included, holds a button or an element that has been a modal
  // layer: what a pointer can meet lies only in such subtrees.
  bool holds_pointer_targets() const { return pointer_targets_ > 0; }

  bool shown = true;
  Vec2 position;
  Vec2 scale{1.0, 1.0};
  Vec2 pivot;
  Vec2 size;
  Color color = WHITE;
  // Drawn over its siblings of a lower z. Set through `set_z`, so that the parent knows
  // whether its children stand in drawing order as they were added.
  int z() const { return z_; }
  void set_z(int z);

  void show() {
    shown = true;
    ++times_shown_;
  }
  void hide() { shown = false; }
  // How often `show` was called: a pending hide made before a later show knows it is stale.
  std::uint64_t times_shown() const { return times_shown_; }
  double opacity() const { return color.a; }
  void set_opacity(double a) { color.a = a; }

  // Shown, and every ancestor shown.
  bool visible() const;

  double get(Property property) const;
  void set(Property property, double value);

  // Named animations of this element, created on first use.
  ClipPlayer& clips();
  ClipPlayer* clips_if_any() const { return clips_.get(); }

  Transform local_transform() const {
    // Scale about the pivot, then move to the position.
    return {scale.x, scale.y, position.x + pivot.x - pivot.x * scale.x,
            position.y + pivot.y - pivot.y * scale.y};
  }
  Transform global_transform() const;
  // How this element places its children, from its own global transform to theirs; a
  // camera or a grid changes it.
  virtual Transform child_transform(const Transform& own) const { return own; }

  // The frame's walk, called on the root of a tree. `begin_frame` marks the start of a frame:
  // what starts to move from here on, before the walk has come to it, first moves in the next
  // frame, as property animations do. `tick` advances what moves by itself (named animations,
  // particles, sounds), visiting only what the time step changes, in the scene's order.
  void begin_frame();
  void tick(double dt);
  // Seconds until the first named animation in this tree that a flow waits for ends, or
  // nothing while none is playing; called on the root.
  std::optional<double> next_clip_end() const;
  // Whether all that moves in this tree is ambient: named animations that loop, and what
  // moves by itself unseen (a sound keeping time); particles in a steady stream rest, and
  // count too. Nothing waits for such motion and no moment of it matters; called on the root.
  bool moves_only_ambiently() const;
  void draw_tree(Canvas& canvas, const Transform& parent, Color tint) const;
  // Calls `visit` with each child in drawing order: in z order, and in the order they were
  // added within one z. Children that do not stand in it already are visited one z at a
  // time, lowest first, with no allocation; the visit must leave their z alone.
  template <class Visit>
  void each_child_in_drawing_order(Visit visit) const {
    if (children_in_z_order()) {
      for (const auto& child : children()) visit(*child);
      return;
    }
    int layer = lowest_child_z();
    for (;;) {
      int next = layer;
      for (const auto& child : children()) {
        if (child->z_ == layer) {
          visit(*child);
        } else if (child->z_ > layer && (next == layer || child->z_ < next)) {
          next = child->z_;
        }
      }
      if (next == layer) return;
      layer = next;
    }
  }
  template <class Visit>
  void each_child_in_drawing_order(Visit visit) {
    // The same order, for callers that may change what they find (input routing).
    std::as_const(*this).each_child_in_drawing_order(
        [&visit](const Element& child) { visit(const_cast<Element&>(child)); });
  }
  // The same order, for the children that hold what a pointer can meet only: most children
  // hold nothing of it, and the search for what a pointer meets need not look at them.
  template <class Visit>
  void each_pointer_child_in_drawing_order(Visit visit) {
    each_child_in_drawing_order([&visit](Element& child) {
      if (child.holds_pointer_targets()) visit(child);
    });
  }

  // The VALUE property, which only some kinds have (a bar's fill): the one property that
  // animations move through a call of the kind's own.
  virtual double value_property() const;
  virtual void set_value_property(double value);

  virtual Button* as_button() { return nullptr; }
  virtual ParticleEmitter* as_emitter() { return nullptr; }

  // Adds the asset paths of the pictures this element can show, in any of its states.
  virtual void list_pictures(std::vector<std::string>& /*paths*/) const {}

 protected:
  // What moves by itself each frame (particles, a sound keeping time) says so once, as it is
  // made: from then on the frame's walk calls `move_by_itself` with each frame's time step.
  // Saying so is the one way to move each frame, so the walk never passes such an element by
  // while it does not rest.
  void moves_by_itself();
  virtual void move_by_itself(double /*dt*/) {}
  // Whether its motion by itself, while it does not rest, never shows in a frame and nothing
  // waits for it.
  virtual bool moves_unseen() const { return false; }
  // What moves by itself may come to rest, with nothing that time changes: the walk then
  // passes it by until it moves again. Resting, it tells where it stands from `tree_time`.
  void set_resting(bool resting);
  // Seconds that the root of this element's tree has been ticked; during the walk of a
  // frame, up to that frame's start.
  double tree_time() const;
  // Whether a frame has begun whose walk is still to come to this element: what it starts
  // now must wait for the next frame to move.
  bool moves_later_this_frame() const;
  // Counts this element among what a pointer can meet (a button does, as it is made).
  void add_pointer_targets(int count);
  virtual void draw(Canvas& /*canvas*/, const Transform& /*global*/, Color /*tint*/) const {}
  // What is drawn over the children, once they are drawn.
  virtual void draw_over_children(Canvas& /*canvas*/, const Transform& /*global*/,
                                  Color /*tint*/) const {}
  // Viewports clip their children to their own rectangle.
  virtual bool clips_children() const { return false; }
  // The tint handed to the children; a disabled button dims what it carries.
  virtual Color child_tint(Color own) const { return own; }

 private:
  void adopt(std::unique_ptr<Element> child);
  Element* find_child(std::string_view name);
  // A named animation that starts to play puts its element into the walk.
  friend class ClipPlayer;
  void add_movers(int count);
  bool children_in_z_order() const { return children_in_z_order_; }
  void check_children_z_order();
  int lowest_child_z() const;
  const Element& root() const;
  // The walk of the frames, kept by the root of a tree and made as it first walks: the
  // elements that move by themselves or have named animations are numbered in the scene's
  // order (an element before its children, children in the order they were added), anew when
  // the walk needs them after one was added.
  struct Walk;
  Walk& listed_walk() const;
  void list_movers(Walk& walk, std::uint32_t& numbered) const;
  bool wants_walk() const;
  // Puts a mover that begins to move into its root's walk, in its place by number.
  void join_walk();
  void move_once(double dt);

  std::string name_;
  Element* parent_ = nullptr;
  std::vector<std::unique_ptr<Element>> children_;
  std::unique_ptr<ClipPlayer> clips_;
  bool moves_by_itself_ = false;
  bool resting_ = false;
  bool in_awake_walk_ = false;
  double ticked_ = 0.0;  // seconds this element has been ticked as the root of its tree
  // As a mover: its number in the walk, and how many frames had begun as it was first
  // numbered.
  static constexpr std::uint64_t NOT_NUMBERED = UINT64_MAX;
  std::uint32_t walk_number_ = 0;
  std::uint64_t numbered_in_frame_ = NOT_NUMBERED;
  std::uint64_t times_shown_ = 0;
  int z_ = 0;
  bool children_in_z_order_ = true;
  // How many elements of this subtree, itself included, move by themselves or have named
  // animations: listing them skips a subtree without any.
  int movers_ = 0;
  int pointer_targets_ = 0;  // buttons and modal layers of this subtree, itself included
  mutable std::unique_ptr<Walk> walk_;
};

}  // namespace murk
