#pragma once
// The transitions that every flow uses: fades, one-shot sounds and the banner.
#include <string_view>

#include "platform/audio.h"
#include "platform/scene/element.h"
#include "platform/time/task.h"
#include "platform/world.h"

namespace murk {

// Clears any tint, shows the element at opacity 0 and fades it in over 1 s. Nobody waits.
void fade_in(World& world, Element& element);

// Shows the element at full opacity, fades it out over 1 s and then hides it, unless it was
// shown again meanwhile. The flow belongs to the element's screen, so a rebuild that
// discards the element also drops the pending hide.
Task fade_out(World& world, Element& element);

// The folder of the sounds that play_audio plays by name.
inline constexpr std::string_view SOUND_FOLDER = "assets/audio/";
// Plays "assets/audio/<name>" once; it plays to its end, whatever happens to the screens.
void play_audio(Audio& audio, std::string_view name);

// The banner: the label rises (UP, from y 752) or sinks (DOWN, from y 376) 200 pixels while
// it fades in, holds for a second, travels another 200 pixels while it fades out, and is put
// back and hidden when the BANNER_SECONDS are over. The caller sets its text first.
constexpr double BANNER_SECONDS = 3.0;
Task animate_label(World& world, Element& label, int direction);

}  // namespace murk
