#pragma once
#include <optional>

#include "bots/played_game.h"

namespace murk {

// Game time that jumps: each frame ends at the next moment a flow waits for (a timed wait,
// the end of an animation or named animation it awaits) instead of every 1/60 s, which
// gives the game that frames of 1/60 s give when every duration is a whole number of them.
// The camera shake is the exception: its steps take the frame's time step, and the first
// takes the whole frame in which the death that starts it begins. So from the blow that
// leaves the character without HP until the shake is over, frames last 1/60 s, as on a
// desktop.

// The length of the next such frame, or nothing when nothing is due.
std::optional<double> jump_length(PlayedGame& game);

}  // namespace murk
