#include "flow/focus.h"

#include <algorithm>

#include "platform/scene/focus_search.h"

namespace murk {

namespace {

bool lies_within(const Element& element, const Element& ancestor) {
  for (const Element* at = &element; at; at = at->parent()) {
    if (at == &ancestor) return true;
  }
  return false;
}

}  // namespace

Focus::Focus(Element& main, const KeyMap& keys) : main_(main), keys_(keys) {}

const std::vector<Button*>& Focus::reachable() {
  search_.run(main_, reachable_);
  return reachable_;
}

std::vector<Button*> Focus::buttons_within(Element& panel) {
  std::vector<Button*> within;
  for (Button* button : reachable()) {
    if (lies_within(*button, panel)) within.push_back(button);
  }
  return within;
}

// The panel's first button in reading order; on a point screen its first `+`, or its way on
// when no `+` can be pressed (the skills only viewed, or every point spent). A button that
// ends the game is never the first choice, so that a press made in haste cannot quit.
Button* Focus::first_choice(Element& panel) {
  std::vector<Button*> within;
  std::vector<Button*> named;
  const std::string_view name = KeyMap::first_choice_name(panel);
  for (Button* button : buttons_within(panel)) {
    if (button->name() == KeyMap::QUIT) continue;
    within.push_back(button);
    if (!name.empty() && button->name() == name) named.push_back(button);
  }
  if (!named.empty()) return first_in_reading_order(named);
  if (Button* way_on = name.empty() ? nullptr : keys_.button_for("Return");
      way_on && way_on->pressable()) {
    return way_on;
  }
  return first_in_reading_order(within);
}

void Focus::forget_closed_panels() {
  std::erase_if(kept_, [this](const Kept& kept) {
    return kept.panel == panel_ || !kept.panel->visible() ||
           kept.panel->times_shown() != kept.times_shown;
  });
}

void Focus::follow_panel_in_front() {
  Element* front = keys_.panel_in_front();
  const std::uint64_t shown = front ? front->times_shown() : 0;
  if (front != panel_ || shown != panel_shown_) {
    if (panel_ && button_) kept_.push_back({panel_, panel_shown_, button_});
    panel_ = front;
    panel_shown_ = shown;
    const auto kept = std::find_if(kept_.begin(), kept_.end(), [front, shown](const Kept& k) {
      return k.panel == front && k.times_shown == shown;
    });
    // A button that can no longer be pressed (an offer taken) does not get the focus back.
    button_ = kept != kept_.end() && kept->button->pressable() ? kept->button : nullptr;
    forget_closed_panels();
    if (!button_ && front) button_ = first_choice(*front);
  }
  // A button that went out of sight (a tab turned, an option hidden) hands the focus back to
  // the panel's first choice.
  if (button_ && !button_->visible()) button_ = panel_ ? first_choice(*panel_) : nullptr;
}

Button* Focus::button() {
  follow_panel_in_front();
  return button_;
}

void Focus::move(Direction direction) {
  follow_panel_in_front();
  if (!button_) {
    // With no first choice (only Quit is left), an arrow still reaches what can be pressed.
    if (panel_) button_ = first_choice(*panel_);
    if (!button_) button_ = first_in_reading_order(panel_ ? buttons_within(*panel_) : reachable());
    return;
  }
  if (Button* next = nearest_in_direction(*button_, direction, reachable())) button_ = next;
}

void Focus::show_ring(bool shown) {
  Button* ringed = shown ? button() : nullptr;
  if (ringed == ringed_) return;
  if (ringed_) ringed_->focus_ring = false;
  ringed_ = ringed;
  if (ringed_) ringed_->focus_ring = true;
}

}  // namespace murk
