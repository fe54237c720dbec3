#pragma once
// The feedback of a blow: the jolt of the struck enemy, the flash of a stats label and the
// rising damage number. Each sets its start values, starts its animation and returns at once;
// a new call on the same element takes over from the older run's first frame. With reduced
// motion the jolt and the flash keep their steps and lengths, so that nothing else waits
// differently, but the element stays put and the label keeps its size and place.
#include "platform/drawing/geometry.h"
#include "platform/scene/label.h"
#include "platform/settings.h"
#include "platform/world.h"

namespace murk {

// Twitches the element sideways in four quick moves that end 5 pixels left of where it stood.
void show_damage(World& world, Element& element, Motion motion);

// Swells the label to four times its size while it drifts 40 pixels up and left of `rest`
// and fades out; it stays shown, transparent, until the next flash.
void scale_label(World& world, Label& label, Vec2 rest, Motion motion);

// Shows `damage` at height 128 and lets it rise 120 pixels while it fades out over 2 s.
void show_damage_number(World& world, Label& number, int damage);

}  // namespace murk
