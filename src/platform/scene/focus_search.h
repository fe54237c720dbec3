#pragma once
#include <vector>

#include "platform/controls.h"
#include "platform/scene/button.h"

namespace murk {

// Where the focus goes among the buttons on the screen, measured between the middles of
// their areas on the screen. Linear searches: a screen holds a few dozen buttons at most.

// The nearest of `candidates` from `from` in `direction`: only buttons whose middle lies
// ahead count, and a button off to the side counts as twice as far as it is off, so that the
// next button in a row or a column wins over a nearer one on a slant. Left and right keep to
// the row, within about 37 degrees of the way; up and down go on to any button above or
// below. Null when none lies that way.
Button* nearest_in_direction(const Button& from, Direction direction,
                             const std::vector<Button*>& candidates);

// The first of `candidates` in reading order: the highest top, and among equal tops the
// leftmost. Null when there are none.
Button* first_in_reading_order(const std::vector<Button*>& candidates);

}  // namespace murk
