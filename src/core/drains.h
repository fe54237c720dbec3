#pragma once
// What the corrupted shrine and the corrupted rune take from the character, chosen in this
// one place for the encounter that drains it and for the offer card that warns of it.

namespace murk {

struct PlayerRecord;

// The attribute a corrupted shrine lowers: the highest, the first in order on a tie.
int attribute_to_drain(const PlayerRecord& player);

// The skill a corrupted rune lowers: the first learned one of the passive skills from the
// last of their chain back to the first, then of the active skills likewise; NO_SKILL when
// none is learned.
constexpr int NO_SKILL = -1;
int skill_to_drain(const PlayerRecord& player);

}  // namespace murk
